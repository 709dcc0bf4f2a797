// The least a 60 Hz SDL2 program costs on this machine: a 640 x 480 window whose info-strip-sized
// rectangle (393 x 37) scrolls every frame, shown through SDL's window surface, nothing else.
// Runs until it is closed; its CPU time is measured from outside, beside the disk's.
#include <SDL.h>

#include <cstdio>

int main() {
    // The window surface straight through X11's shared memory, as the disk presents: SDL would
    // otherwise put it through a software GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor_strip: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor strip", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "floor_strip: %s\n", SDL_GetError());
        return 1;
    }
    const SDL_Rect strip{123, 439, 393, 37};
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 due = SDL_GetPerformanceCounter();
    for (unsigned frame = 0;; ++frame) {
        due += frequency / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        SDL_WaitEventTimeout(nullptr, now < due ? int((due - now) * 1000 / frequency) : 0);
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return 0;
        // A column of the strip moves on each frame, as the scrolling text does.
        SDL_Rect column{strip.x + int(frame % 393), strip.y, 2, strip.h};
        SDL_FillRect(surface, &strip, 0);
        SDL_FillRect(surface, &column, SDL_MapRGB(surface->format, 255, 255, 255));
        SDL_UpdateWindowSurfaceRects(window, &strip, 1);
    }
}
