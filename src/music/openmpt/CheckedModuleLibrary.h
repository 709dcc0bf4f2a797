#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "music/ModuleLibrary.h"
#include "music/openmpt/LibraryError.h"

namespace zav {

// What every module library on libopenmpt shares, wherever it makes its sound: the order the
// operations must come in, the handles, the module files read, and the failures with their
// texts. A library says only how it opens, fills and silences its sound.
class CheckedModuleLibrary : public ModuleLibrary {
public:
    bool close() final;
    void startup() final;
    bool init() final;
    bool startBackgroundPlay(int rate) final;
    ModuleHandle loadModule(const std::string& path) final;
    PlayHandle playModule(ModuleHandle module, int loop) final;
    bool stopModule(PlayHandle play) final;
    void releaseDevice() final;
    int lastError() final;
    const char* errorMessage(int code) final;

protected:
    ~CheckedModuleLibrary() override = default;

    // Fades out whatever plays and lets every module go.
    virtual void silenceAll() = 0;
    // Makes the sound ready to play; false with the reason when it cannot.
    virtual bool openSound(std::string& reason) = 0;
    virtual void startSound() = 0;
    // Takes the module file's bytes as `module`: None, or the failure (NotAModule, OutOfMemory,
    // NoAudioDevice) with its reason.
    virtual LibraryError takeModule(ModuleHandle module, const std::vector<std::byte>& bytes, std::string& reason) = 0;
    // Plays a module taken before from its beginning; false with the reason when it cannot.
    virtual bool playTaken(ModuleHandle module, int loop, std::string& reason) = 0;
    // Fades out the current play.
    virtual void silence() = 0;
    // Lets the sound go while nothing sounds; false (and nothing done) while something does.
    virtual bool releaseSound() = 0;

    PlayHandle currentPlay() const { return currentPlay_; }

private:
    bool fail(LibraryError error, std::string text);
    uint32_t upcomingHandle() const;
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
