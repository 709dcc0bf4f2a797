#include "music/openmpt/web/PageModuleLibrary.h"

#include <emscripten.h>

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

}  // namespace

void PageModuleLibrary::silenceAll() { soundClose(); }

bool PageModuleLibrary::openSound(std::string& reason) {
    char text[kReasonSize] = "";
    if (soundOpen(text, sizeof text)) return true;
    reason = text;
    return false;
}

LibraryError PageModuleLibrary::takeModule(ModuleHandle module, const std::vector<std::byte>& bytes,
                                           std::string& reason) {
    char text[kReasonSize] = "";
    if (soundLoad(module, bytes.data(), bytes.size(), text, sizeof text)) return LibraryError::None;
    reason = text;
    return LibraryError::NotAModule;
}

bool PageModuleLibrary::playTaken(ModuleHandle module, int loop, std::string&) {
    soundPlay(module, loop);
    return true;
}

void PageModuleLibrary::silence() { soundStop(); }

bool PageModuleLibrary::releaseSound() {
    if (currentPlay() != 0) return false;
    soundRelease();
    return true;
}

}  // namespace zav
