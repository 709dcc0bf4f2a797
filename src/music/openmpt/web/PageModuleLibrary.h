#pragma once
#include <set>
#include <string>

#include "music/ModuleLibrary.h"
#include "music/openmpt/LibraryError.h"

namespace zav {

// The module library of the disk in a browser page. The music is rendered away from the page's
// main thread, which runs the disk: the page's sound worker holds libopenmpt and the modules and
// feeds an AudioWorklet that plays ahead of it (packaging/web/sound.js), so a busy page never
// breaks the sound. The library reads each module file here and hands its bytes to the worker,
// waiting (the loop suspended, Asyncify) for it to say whether libopenmpt reads them; plays,
// stops, closes and the release of the sound are commands the worker and the worklet carry out.
class PageModuleLibrary final : public ModuleLibrary {
public:
    bool close() override;
    void startup() override;
    bool init() override;
    bool startBackgroundPlay(int rate) override;
    ModuleHandle loadModule(const std::string& path) override;
    PlayHandle playModule(ModuleHandle module, int loop) override;
    bool stopModule(PlayHandle play) override;
    void releaseDevice() override;
    int lastError() override;
    const char* errorMessage(int code) override;

private:
    bool fail(LibraryError error, std::string text);
    uint32_t nextHandle();

    bool startedUp_ = false;
    bool initialised_ = false;
    uint32_t lastHandle_ = 0;
    std::set<ModuleHandle> modules_;  // loaded since the last close
    std::set<PlayHandle> plays_;      // issued since the last close
    PlayHandle currentPlay_ = 0;
    LibraryError lastError_ = LibraryError::None;
    std::string lastText_;
    std::string message_;
};

}  // namespace zav
