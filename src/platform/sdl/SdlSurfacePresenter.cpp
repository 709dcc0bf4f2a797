#include "platform/sdl/SdlSurfacePresenter.h"

#ifdef __EMSCRIPTEN__
#include "platform/sdl/web/CanvasPut.h"
#endif

namespace zav {

std::unique_ptr<SdlSurfacePresenter> SdlSurfacePresenter::create(SDL_Window* window) {
    // Otherwise SDL may back the window surface with a (software GL) texture and upload all of it
    // on every update, where the system's own framebuffer pushes just the changed rectangles.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) return nullptr;
    return std::unique_ptr<SdlSurfacePresenter>(new SdlSurfacePresenter(window));
}

std::optional<FramebufferPresenter::Framebuffer> SdlSurfacePresenter::acquire(Size) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return std::nullopt;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return std::nullopt;
    locked_ = surface;
    return Framebuffer{
        static_cast<uint8_t*>(surface->pixels), surface->pitch, {surface->w, surface->h}, surface->format->format};
}

bool SdlSurfacePresenter::push(const std::vector<Piece>& pieces, bool whole) {
    if (SDL_MUSTLOCK(locked_)) SDL_UnlockSurface(locked_);
    rects_.clear();
    if (!whole)
        for (const Piece& piece : pieces)
            rects_.push_back({piece.window.left, piece.window.top, piece.window.width, piece.window.height});
#ifdef __EMSCRIPTEN__
    if (whole || !rects_.empty()) putOnCanvas(*locked_, rects_);
    return true;
#else
    if (whole) return SDL_UpdateWindowSurface(window_) == 0;
    return rects_.empty() || SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) == 0;
#endif
}

}  // namespace zav
