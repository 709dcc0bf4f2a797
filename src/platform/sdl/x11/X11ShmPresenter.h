#pragma once
#include <memory>

#include "platform/sdl/FramebufferPresenter.h"
#include "platform/sdl/x11/X11Window.h"

struct xcb_connection_t;

namespace zav {

// The path without a GPU on a local X server: the image is a band of memory shared with the server,
// a quarter of the window's size, which takes a frame's changed rectangles one after another; each
// frame is one request per rectangle. It goes over a connection of its own, which carries nothing
// but those requests and the completion of each band's last one: SDL's connection is read for
// input only when the server has sent some, and SDL's window surface waits for a server round
// trip on every update.
//
// The server reads the band while it handles the requests; the band is drawn into again only after
// the server reports the last of them complete (by the next frame at 60 Hz long since; within a
// frame larger than the band, after a wait), so it never copies a half-drawn rectangle. Where the
// window shows the screen unscaled, a moved part of the screen is copied within the window
// instead, ahead of the frame's puts. Requests of the two connections may pass each other: one
// that reaches a window not yet shown is lost, and the window's first exposure has the whole
// screen presented again.
class X11ShmPresenter final : public FramebufferPresenter {
public:
    // Nothing when the server cannot share memory with this process (a remote display) or the
    // window's pixels are of a kind the screen cannot be packed into. `x11.display` must outlive
    // the presenter; the window is addressed by its id and may go first.
    static std::unique_ptr<SdlPresenter> create(const X11Window& x11);
    ~X11ShmPresenter() override;
    X11ShmPresenter(const X11ShmPresenter&) = delete;
    X11ShmPresenter& operator=(const X11ShmPresenter&) = delete;

private:
    // The window's pixels; format SDL_PIXELFORMAT_UNKNOWN when the screen cannot be packed into them.
    struct Layout {
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        uint8_t depth = 0;
        int bitsPerPixel = 0;
        int scanlinePad = 0;
        // With format SDL_PIXELFORMAT_INDEX8 (8-bit pixels): the window's pixel of each screen pixel.
        std::vector<uint8_t> pixelOf;
    };
    struct ConnectionClose {
        void operator()(xcb_connection_t* connection) const;
    };
    using Connection = std::unique_ptr<xcb_connection_t, ConnectionClose>;
    class Image;

    static Layout layoutOf(_XDisplay* display, unsigned long window);

    X11ShmPresenter(Connection connection, uint32_t windowId, const Layout& layout);
    // The band for a window of the given size.
    Band bandFor(Size window) const;
    std::optional<Framebuffer> acquire(Size window) override;
    bool push(const std::vector<Piece>& pieces, bool whole) override;
    bool canCopyInWindow() const override { return true; }
    void copyInWindow(const std::vector<ScreenCopy>& copies, const Rect& viewport) override;
    bool windowLostPixels() override;
    // Waits until the server has finished the last band's requests; false when the connection broke
    // or the server refused a request (the memory is no longer shared, the window is gone).
    bool awaitCompletion();

    // Declared first, so the graphics context and the image go before it.
    Connection connection_;
    uint32_t windowId_;
    Layout layout_;
    uint8_t completionEvent_ = 0;
    uint32_t gc_ = 0;
    std::unique_ptr<Image> image_;
    // The sequence number of the request whose completion is awaited, if any.
    std::optional<uint32_t> pending_;
    // The server reported a copy that read pixels the window did not show.
    bool lostPixels_ = false;
};

}  // namespace zav
