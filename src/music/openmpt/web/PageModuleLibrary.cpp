#include "music/openmpt/web/PageModuleLibrary.h"

#include <emscripten.h>

#include "music/openmpt/ModuleFile.h"

namespace zav {

namespace {

// The page's sound (packaging/web/sound.js). JavaScript, which the formatter would take apart.
// clang-format off
EM_JS(int, soundOpen, (char* error, size_t size), {
    try {
        zavSound.open();
        return 1;
    } catch (e) {
        stringToUTF8(String(e), error, size);
        return 0;
    }
});

// 1 once the worker has the module; else 0 and libopenmpt's reason in `error`.
EM_ASYNC_JS(int, soundLoad, (uint32_t handle, const void* bytes, size_t length, char* error, size_t size), {
    const failure = await zavSound.load(handle, HEAPU8.slice(bytes, bytes + length));
    if (failure === undefined) return 1;
    stringToUTF8(failure, error, size);
    return 0;
});

EM_JS(void, soundPlay, (uint32_t handle, int loop), { zavSound.play(handle, loop); });
EM_JS(void, soundStop, (), { zavSound.stop(); });
EM_JS(void, soundClose, (), { zavSound.close(); });
EM_JS(void, soundRelease, (), { zavSound.release(); });
// clang-format on

constexpr size_t kReasonSize = 512;

std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

bool PageModuleLibrary::close() {
    soundClose();
    modules_.clear();
    plays_.clear();
    currentPlay_ = 0;
    startedUp_ = false;
    initialised_ = false;
    return true;
}

void PageModuleLibrary::startup() { startedUp_ = true; }

bool PageModuleLibrary::init() {
    if (!startedUp_) return fail(LibraryError::NotStartedUp, "library not started up: startup must come before init");
    char reason[kReasonSize] = "";
    if (!soundOpen(reason, sizeof reason)) return fail(LibraryError::NoAudioDevice, std::string("no audio device: ") + reason);
    initialised_ = true;
    return true;
}

bool PageModuleLibrary::startBackgroundPlay(int rate) {
    if (!initialised_)
        return fail(LibraryError::NotInitialised, "library not initialised: background play needs a successful init");
    if (rate != 0)
        return fail(LibraryError::BadArgument, "background play rate " + std::to_string(rate) +
                                                   " is not supported: the audio device sets the pace, pass 0");
    return true;
}

ModuleHandle PageModuleLibrary::loadModule(const std::string& path) {
    if (!initialised_)
        return fail(LibraryError::NotInitialised, "library not initialised: cannot load " + quoted(path));
    ModuleFileContents file = readModuleFile(path);
    if (file.error != LibraryError::None) return fail(file.error, std::move(file.reason));
    const ModuleHandle handle = nextHandle();
    char reason[kReasonSize] = "";
    if (!soundLoad(handle, file.bytes.data(), file.bytes.size(), reason, sizeof reason))
        return fail(LibraryError::NotAModule, quoted(path) + " is not a module libopenmpt can read (" + reason + ")");
    modules_.insert(handle);
    return handle;
}

PlayHandle PageModuleLibrary::playModule(ModuleHandle module, int loop) {
    if (!initialised_) return fail(LibraryError::NotInitialised, "library not initialised: cannot play a module");
    if (modules_.count(module) == 0)
        return fail(LibraryError::UnknownModule, "unknown module handle " + std::to_string(module) +
                                                     ": not loaded since the library was last closed");
    if (loop != 0 && loop != 1)
        return fail(LibraryError::BadArgument,
                    "loop must be 0 (play once) or 1 (repeat without end), not " + std::to_string(loop));
    soundPlay(module, loop);
    currentPlay_ = nextHandle();
    plays_.insert(currentPlay_);
    return currentPlay_;
}

bool PageModuleLibrary::stopModule(PlayHandle play) {
    if (plays_.count(play) == 0)
        return fail(LibraryError::UnknownPlay,
                    "unknown play handle " + std::to_string(play) + ": not started since the library was last closed");
    // A play already stopped or replaced is silent already.
    if (play == currentPlay_) {
        soundStop();
        currentPlay_ = 0;
    }
    return true;
}

void PageModuleLibrary::releaseDevice() {
    if (currentPlay_ != 0) return;
    soundRelease();
    // A play needs the sound: only an init resumes it.
    initialised_ = false;
}

int PageModuleLibrary::lastError() { return int(lastError_); }

const char* PageModuleLibrary::errorMessage(int code) {
    if (code == int(lastError_) && !lastText_.empty()) return lastText_.c_str();
    const char* text = describe(LibraryError(code));
    message_ = text ? text : "unknown error code " + std::to_string(code);
    return message_.c_str();
}

bool PageModuleLibrary::fail(LibraryError error, std::string text) {
    lastError_ = error;
    lastText_ = std::move(text);
    return false;
}

uint32_t PageModuleLibrary::nextHandle() {
    if (++lastHandle_ == 0) ++lastHandle_;
    return lastHandle_;
}

}  // namespace zav
