#pragma once
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPresenter.h"

namespace zav {

// The renderer path: changed rectangles go into a streaming RGB565 texture, and every present
// draws it scaled over black (in step with the display's refresh where the renderer was made so).
class SdlTexturePresenter final : public SdlPresenter {
public:
    // Nothing when there is no renderer or the texture cannot be made.
    static std::unique_ptr<SdlTexturePresenter> create(SdlRendererPtr renderer);

    bool present(const uint16_t* pixels, const std::vector<Rect>& dirty, Size window) override;

private:
    SdlTexturePresenter(SdlRendererPtr renderer, SdlTexturePtr texture)
        : renderer_(std::move(renderer)), texture_(std::move(texture)) {}

    // Declared first, so it goes after its texture.
    SdlRendererPtr renderer_;
    SdlTexturePtr texture_;
    Size drawnOutput_;
};

}  // namespace zav
