#include "platform/sdl/SdlTexturePresenter.h"

#include "platform/sdl/ScreenScaling.h"

namespace zav {

std::unique_ptr<SdlTexturePresenter> SdlTexturePresenter::create(SdlRendererPtr renderer) {
    if (!renderer) return nullptr;
    SdlTexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                            ScreenWidth, ScreenHeight));
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    // Black until the first present fills it.
    const std::vector<uint16_t> black(size_t{ScreenWidth} * ScreenHeight, 0);
    SDL_UpdateTexture(texture.get(), nullptr, black.data(), ScreenWidth * 2);
    return std::unique_ptr<SdlTexturePresenter>(new SdlTexturePresenter(std::move(renderer), std::move(texture)));
}

bool SdlTexturePresenter::present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies,
                                  const std::vector<Rect>& dirty, Size, const CatchUp& catchUp) {
    const Rect screen{0, 0, ScreenWidth, ScreenHeight};
    if (!copies.empty()) catchUpWith(catchUp);
    const std::vector<Rect>& rects = copiesAsDirty(copies, dirty, copiedAsDirty_);
    for (const Rect& changed : rects) {
        const Rect r = intersect(changed, screen);
        if (r.empty()) continue;
        const SDL_Rect area{r.left, r.top, r.width, r.height};
        if (SDL_UpdateTexture(texture_.get(), &area, pixels + r.top * ScreenWidth + r.left, ScreenWidth * 2) != 0)
            return false;
    }
    // The renderer's output is the window's drawable in pixels, which SDL follows as it changes.
    Size output;
    if (SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height) != 0) return false;
    const Rect viewport = letterbox(output);
    const SDL_Rect target{viewport.left, viewport.top, viewport.width, viewport.height};
    SDL_Texture* shown = texture_.get();
    if (SDL_Texture* blownUp = blownUpFor(viewport, !rects.empty())) shown = blownUp;
    // Software GL takes a window's new size only at the end of the first frame drawn after it, so
    // that frame is drawn again: a screen that then stays still would show it misplaced.
    const int frames = output == drawnOutput_ ? 1 : 2;
    drawnOutput_ = output;
    for (int i = 0; i < frames; ++i) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        if (SDL_RenderClear(renderer_.get()) != 0 || SDL_RenderCopy(renderer_.get(), shown, nullptr, &target) != 0)
            return false;
        SDL_RenderPresent(renderer_.get());
    }
    return true;
}

SDL_Texture* SdlTexturePresenter::blownUpFor(const Rect& viewport, bool changed) {
    const int factor = wholeFactor(viewport);
    const Size size{ScreenWidth * factor, ScreenHeight * factor};
    if (size == Size{viewport.width, viewport.height}) return nullptr;
    if (size != blownUpSize_) {
        blownUp_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.width,
                                         size.height));
        blownUpSize_ = size;
        changed = true;
        if (blownUp_) SDL_SetTextureScaleMode(blownUp_.get(), SDL_ScaleModeLinear);
    }
    // Without render targets, the screen is drawn straight, nearest pixel.
    if (!blownUp_) return nullptr;
    if (changed) {
        if (SDL_SetRenderTarget(renderer_.get(), blownUp_.get()) != 0) return nullptr;
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
    }
    return blownUp_.get();
}

}  // namespace zav
