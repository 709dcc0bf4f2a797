#pragma once
#include <memory>

#include "platform/sdl/FramebufferPresenter.h"

namespace zav {

// The window surface SDL keeps for a window in the display system's own memory. SDL sizes it
// from the window's size as SDL knows it, which follows the window's configuration.
class SdlSurfacePresenter final : public FramebufferPresenter {
public:
    // Nothing when the window has no such surface (SDL's Wayland driver keeps none). `window`
    // must outlive the presenter.
    static std::unique_ptr<SdlSurfacePresenter> create(SDL_Window* window);

private:
    explicit SdlSurfacePresenter(SDL_Window* window) : window_(window) {}
    std::optional<Framebuffer> acquire(Size window) override;
    bool push(const std::vector<Piece>& pieces, bool whole) override;

    SDL_Window* window_;
    SDL_Surface* locked_ = nullptr;
    std::vector<SDL_Rect> rects_;  // kept between frames, so a frame allocates nothing
};

}  // namespace zav
