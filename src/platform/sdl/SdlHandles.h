#pragma once
#include <SDL.h>

#include <memory>

namespace zav {

// Owners of SDL's handles: each destroys its handle with SDL's own function. A renderer must go
// before its window, a texture before its renderer; holders declare them in that order.
template <auto destroy>
struct SdlDestroy {
    template <typename T>
    void operator()(T* handle) const {
        destroy(handle);
    }
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlDestroy<SDL_DestroyWindow>>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDestroy<SDL_DestroyRenderer>>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlDestroy<SDL_DestroyTexture>>;
using SdlCursorPtr = std::unique_ptr<SDL_Cursor, SdlDestroy<SDL_FreeCursor>>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDestroy<SDL_FreeSurface>>;

}  // namespace zav
