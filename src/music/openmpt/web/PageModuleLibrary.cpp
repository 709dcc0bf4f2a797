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

// 0 once the worker has the module; else the reason in `error` and 1 when libopenmpt cannot read
// the bytes, 2 when the worker has no libopenmpt to read them with.
EM_ASYNC_JS(int, soundLoad, (uint32_t handle, const void* bytes, size_t length, char* error, size_t size), {
    const answer = await zavSound.load(handle, HEAPU8.slice(bytes, bytes + length));
    if (answer.error === undefined) return 0;
    stringToUTF8(answer.error, error, size);
    return answer.unplayable ? 2 : 1;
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
    const int answer = soundLoad(module, bytes.data(), bytes.size(), text, sizeof text);
    reason = text;
    return answer == 0 ? LibraryError::None : answer == 1 ? LibraryError::NotAModule : LibraryError::NoAudioDevice;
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
