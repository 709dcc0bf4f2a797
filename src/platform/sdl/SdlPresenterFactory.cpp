#include "platform/sdl/SdlPresenterFactory.h"

#include <cstring>
#include <string_view>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlSurfacePresenter.h"
#include "platform/sdl/SdlTexturePresenter.h"
#include "platform/sdl/SdlVideoDriver.h"
#include "platform/sdl/x11/X11ShmPresenter.h"
#include "platform/sdl/x11/X11Window.h"

namespace zav {

namespace {

// Mesa's software rasterisers (as under Xvfb) call themselves accelerated.
bool rasterisesInSoftware(const SDL_RendererInfo& info) {
    if (std::strcmp(info.name, "software") == 0) return true;
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view renderer(name);
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (renderer.find(software) != std::string_view::npos) return true;
    return false;
}

// Whether a GPU renders here. Asked on a window of its own: a renderer turns its window into a GL
// window for good, and presenting through the surface of a GL window costs about twice the CPU.
bool gpuRenders(SDL_Window* window) {
    // Those drivers keep the window surface in memory; a renderer there (Windows makes Direct3D
    // ones even so) would draw for nobody.
    if (onInvisibleVideoDriver()) return false;
    // Loading a software rasteriser only to turn it down costs 70 MiB and a tenth of a second.
    if (const std::optional<X11Window> x11 = x11WindowOf(window); x11 && !x11RendersDirectly(x11->display))
        return false;
    const SdlWindowPtr probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS));
    if (!probe) return false;
    const SdlRendererPtr renderer(SDL_CreateRenderer(probe.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
           !rasterisesInSoftware(info);
}

}  // namespace

const char* presentPathName(PresentPath path) {
    switch (path) {
    case PresentPath::GpuRenderer:
        return "a GPU renderer";
    case PresentPath::X11SharedMemory:
        return "X11 shared memory";
    case PresentPath::WindowSurface:
        return "SDL's window surface";
    case PresentPath::AnyRenderer:
        return "any SDL renderer";
    }
    return "an unknown way";
}

std::vector<PresentPath> defaultPresentPaths() {
#ifdef __EMSCRIPTEN__
    // A page has one canvas: a window probing for a GPU, or a GL context, would take it over. Its
    // surface is drawn on the canvas as it is.
    return {PresentPath::WindowSurface};
#else
    return {PresentPath::GpuRenderer, PresentPath::X11SharedMemory, PresentPath::WindowSurface,
            PresentPath::AnyRenderer};
#endif
}

std::unique_ptr<SdlPresenter> makeSdlPresenter(SDL_Window* window, PresentPath path) {
    switch (path) {
    case PresentPath::GpuRenderer:
        if (!gpuRenders(window)) return nullptr;
        return SdlTexturePresenter::create(
            SdlRendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)));
    case PresentPath::X11SharedMemory:
        if (const std::optional<X11Window> x11 = x11WindowOf(window)) return X11ShmPresenter::create(*x11);
        return nullptr;
    case PresentPath::WindowSurface:
        return SdlSurfacePresenter::create(window);
    case PresentPath::AnyRenderer:
        // Without waiting for the display's refresh: a compositor stops calling back for a window
        // it does not show, and the loop must not stall on it.
        return SdlTexturePresenter::create(SdlRendererPtr(SDL_CreateRenderer(window, -1, 0)));
    }
    return nullptr;
}

}  // namespace zav
