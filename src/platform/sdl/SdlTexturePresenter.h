#pragma once
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPresenter.h"

namespace zav {

// The renderer path: changed rectangles go into a streaming RGB565 texture, and every present
// draws it scaled over black (in step with the display's refresh where the renderer was made so).
// Scaled sharply as the other paths are (see sharpColumn): blown up by the whole factor with
// nearest pixels into a texture of its own, which is drawn the rest of the way linearly.
class SdlTexturePresenter final : public SdlPresenter {
public:
    // Nothing when there is no renderer or the texture cannot be made.
    static std::unique_ptr<SdlTexturePresenter> create(SdlRendererPtr renderer);

    // Copies become dirty rectangles: the texture is redrawn where they land.
    bool present(const uint16_t* pixels, const std::vector<ScreenCopy>& copies, const std::vector<Rect>& dirty,
                 Size window, const CatchUp& catchUp) override;

private:
    SdlTexturePresenter(SdlRendererPtr renderer, SdlTexturePtr texture)
        : renderer_(std::move(renderer)), texture_(std::move(texture)) {}

    // The screen blown up by the viewport's whole factor, redrawn when `changed` or new; nothing
    // where the viewport is that size already or render targets are missing.
    SDL_Texture* blownUpFor(const Rect& viewport, bool changed);

    // Declared first, so it goes after its textures.
    SdlRendererPtr renderer_;
    SdlTexturePtr texture_;
    SdlTexturePtr blownUp_;
    Size blownUpSize_;
    Size drawnOutput_;
    std::vector<Rect> copiedAsDirty_;
};

}  // namespace zav
