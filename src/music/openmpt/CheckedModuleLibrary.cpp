/*
 * Enforces the module library's call order and handle bookkeeping around the sound hooks a
 * subclass supplies. Startup must come before init, and init before background play, loading and
 * playing; close resets all of it. Each failure goes through fail, which records the code and a
 * detailed text and returns false; that false becomes 0 in the methods that return handles.
 * errorMessage then hands back the detailed text, or describe's generic text for other codes.
 */
#include "music/openmpt/CheckedModuleLibrary.h"

#include "music/openmpt/ModuleFile.h"

namespace zav {

namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

// Close reports success whatever state the library was in. After it, every earlier module and play
// handle is rejected because both sets are emptied. lastHandle_ is kept, so numbering goes on from
// there rather than restarting at 1.
bool CheckedModuleLibrary::close() {
    silenceAll();
    modules_.clear();
    plays_.clear();
    currentPlay_ = 0;
    startedUp_ = false;
    initialised_ = false;
    return true;
}

void CheckedModuleLibrary::startup() { startedUp_ = true; }

bool CheckedModuleLibrary::init() {
    if (!startedUp_) return fail(LibraryError::NotStartedUp, "library not started up: startup must come before init");
    std::string reason;
    if (!openSound(reason)) return fail(LibraryError::NoAudioDevice, "no audio device: " + reason);
    initialised_ = true;
    return true;
}

bool CheckedModuleLibrary::startBackgroundPlay(int rate) {
    if (!initialised_)
        return fail(LibraryError::NotInitialised, "library not initialised: background play needs a successful init");
    if (rate != 0)
        return fail(LibraryError::BadArgument, "background play rate " + std::to_string(rate) +
                                                   " is not supported: the audio device sets the pace, pass 0");
    startSound();
    return true;
}

ModuleHandle CheckedModuleLibrary::loadModule(const std::string& path) {
    if (!initialised_)
        return fail(LibraryError::NotInitialised, "library not initialised: cannot load " + quoted(path));
    ModuleFileContents file = readModuleFile(path);
    // Read failures keep the code and reason that readModuleFile gave, such as EmptyFile or
    // FileTooLarge.
    if (file.error != LibraryError::None) return fail(file.error, std::move(file.reason));
    // The handle is spent only on a module taken.
    const ModuleHandle handle = upcomingHandle();
    std::string reason;
    switch (takeModule(handle, file.bytes, reason)) {
    case LibraryError::None:
        lastHandle_ = handle;
        modules_.insert(handle);
        return handle;
    case LibraryError::OutOfMemory:
        return fail(LibraryError::OutOfMemory, "out of memory loading " + quoted(path));
    case LibraryError::NoAudioDevice:
        return fail(LibraryError::NoAudioDevice, "no audio device to play " + quoted(path) + ": " + reason);
    // NotAModule and any other code that takeModule returns end up here as NotAModule, with the
    // hook's reason added in parentheses.
    default:
        return fail(LibraryError::NotAModule, quoted(path) + " is not a module libopenmpt can read (" + reason + ")");
    }
}

PlayHandle CheckedModuleLibrary::playModule(ModuleHandle module, int loop) {
    if (!initialised_) return fail(LibraryError::NotInitialised, "library not initialised: cannot play a module");
    if (modules_.count(module) == 0)
        return fail(LibraryError::UnknownModule, "unknown module handle " + std::to_string(module) +
                                                     ": not loaded since the library was last closed");
    if (loop != 0 && loop != 1)
        return fail(LibraryError::BadArgument,
                    "loop must be 0 (play once) or 1 (repeat without end), not " + std::to_string(loop));
    std::string reason;
    if (!playTaken(module, loop, reason))
        return fail(LibraryError::CannotPlayModule, "cannot play module " + std::to_string(module) + ": " + reason);
    // Play handles come from the same counter as module handles. For example, after module 5 is
    // loaded, its play gets handle 6.
    currentPlay_ = nextHandle();
    plays_.insert(currentPlay_);
    return currentPlay_;
}

bool CheckedModuleLibrary::stopModule(PlayHandle play) {
    // A handle of a play that was already stopped stays in plays_, so stopping it a second time
    // still succeeds.
    if (plays_.count(play) == 0)
        return fail(LibraryError::UnknownPlay,
                    "unknown play handle " + std::to_string(play) + ": not started since the library was last closed");
    // A play already stopped, replaced or ended is silent already.
    if (play == currentPlay_) {
        silence();
        currentPlay_ = 0;
    }
    return true;
}

void CheckedModuleLibrary::releaseDevice() {
    // A play needs the sound: only an init opens it again.
    if (releaseSound()) initialised_ = false;
}

int CheckedModuleLibrary::lastError() { return int(lastError_); }

const char* CheckedModuleLibrary::errorMessage(int code) {
    // The detailed text is returned only for the code recorded last. Any other code gets a generic
    // text or "unknown error code N", held in message_. That pointer stays valid only until the
    // next call.
    if (code == int(lastError_) && !lastText_.empty()) return lastText_.c_str();
    const char* text = describe(LibraryError(code));
    message_ = text ? text : "unknown error code " + std::to_string(code);
    return message_.c_str();
}

bool CheckedModuleLibrary::fail(LibraryError error, std::string text) {
    lastError_ = error;
    lastText_ = std::move(text);
    return false;
}

// Counting skips 0, which means failure: 41 gives 42, and UINT32_MAX wraps to 1.
uint32_t CheckedModuleLibrary::upcomingHandle() const { return lastHandle_ == UINT32_MAX ? 1 : lastHandle_ + 1; }

uint32_t CheckedModuleLibrary::nextHandle() { return lastHandle_ = upcomingHandle(); }

}  // namespace zav
