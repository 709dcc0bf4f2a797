// The least an SDL2 program pays from a click to its sound: a 640 x 480 window and a sound device
// opened at the start as the disk opens its own (48 kHz, stereo, 16 bits, 2048 frames a buffer),
// playing silence. A click in the leftmost 20 columns silences it, anywhere else starts a
// square wave at once.
#include <SDL.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> sounding{false};

void SDLCALL render(void*, Uint8* stream, int bytes) {
    static unsigned phase = 0;
    auto* out = reinterpret_cast<Sint16*>(stream);
    const bool on = sounding.load();
    for (int i = 0; i < bytes / 4; ++i, ++phase) {
        const Sint16 sample = on ? Sint16((phase / 55) % 2 ? 8000 : -8000) : Sint16(0);
        out[2 * i] = out[2 * i + 1] = sample;
    }
}

}  // namespace

int main() {
    // The window surface straight through X11's shared memory, as the disk presents: SDL would
    // otherwise put it through a software GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "floor_click: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor click", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 2048;
    wanted.callback = render;
    const SDL_AudioDeviceID device = surface ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (device == 0) {
        std::fprintf(stderr, "floor_click: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);
    SDL_PauseAudioDevice(device, 0);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
        if (event.type == SDL_MOUSEBUTTONDOWN) sounding = event.button.x >= 20;
    }
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    return 0;
}
