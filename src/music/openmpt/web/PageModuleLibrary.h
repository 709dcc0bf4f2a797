#pragma once
#include "music/openmpt/CheckedModuleLibrary.h"

namespace zav {

// The module library of the disk in a browser page. The music is rendered away from the page's
// main thread, which runs the disk: the page's sound worker holds libopenmpt and the modules and
// feeds an AudioWorklet that plays ahead of it (packaging/web/sound.js), so a busy page never
// breaks the sound. The library hands each module file's bytes to the worker, waiting (the loop
// suspended, Asyncify) for it to say whether libopenmpt reads them; plays, stops, closes and the
// release of the sound are commands the worker and the worklet carry out.
class PageModuleLibrary final : public CheckedModuleLibrary {
private:
    void silenceAll() override;
    bool openSound(std::string& reason) override;
    void startSound() override {}
    LibraryError takeModule(ModuleHandle module, const std::vector<std::byte>& bytes, std::string& reason) override;
    bool playTaken(ModuleHandle module, int loop, std::string& reason) override;
    void silence() override;
    bool releaseSound() override;
};

}  // namespace zav
