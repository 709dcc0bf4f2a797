#include "platform/sdl/x11/X11ShmPresenter.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/sdl/x11/X11Colours.h"

namespace zav {

namespace {

// Waits until the server has handled every request sent so far.
void roundTrip(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

void X11ShmPresenter::ConnectionClose::operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }

// Memory shared with the server: a segment it has attached. Lives no longer than its connection.
class X11ShmPresenter::Image {
public:
    static std::unique_ptr<Image> create(xcb_connection_t* connection, size_t bytes) {
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0) return nullptr;
        void* memory = shmat(id, nullptr, 0);
        if (memory == reinterpret_cast<void*>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return nullptr;
        }
        std::unique_ptr<Image> made(new Image(connection, bytes, static_cast<uint8_t*>(memory)));
        // A server on another machine refuses the segment.
        const uint32_t segment = xcb_generate_id(connection);
        const std::unique_ptr<xcb_generic_error_t, FreeReply> error(
            xcb_request_check(connection, xcb_shm_attach_checked(connection, segment, uint32_t(id), 0)));
        // Both sides hold it now (or never will): marked for removal, it goes with the last
        // detach, even when the program ends by a crash.
        shmctl(id, IPC_RMID, nullptr);
        if (error) return nullptr;
        made->segment_ = segment;
        return made;
    }

    ~Image() {
        if (segment_ != 0) {
            xcb_shm_detach(connection_, segment_);
            // The server must be done with the memory before it goes.
            roundTrip(connection_);
        }
        shmdt(pixels_);
    }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    size_t bytes() const { return bytes_; }
    uint8_t* pixels() const { return pixels_; }
    uint32_t segment() const { return segment_; }

private:
    Image(xcb_connection_t* connection, size_t bytes, uint8_t* pixels)
        : connection_(connection), bytes_(bytes), pixels_(pixels) {}

    xcb_connection_t* connection_;
    size_t bytes_;
    uint8_t* pixels_;
    uint32_t segment_ = 0;
};

X11ShmPresenter::Layout X11ShmPresenter::layoutOf(Display* display, Window window) {
    Layout layout;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return layout;
    const Visual* visual = attributes.visual;
    layout.depth = uint8_t(attributes.depth);
    int count = 0;
    if (XPixmapFormatValues* formats = XListPixmapFormats(display, &count)) {
        for (int i = 0; i < count; ++i)
            if (formats[i].depth == attributes.depth) {
                layout.bitsPerPixel = formats[i].bits_per_pixel;
                layout.scanlinePad = formats[i].scanline_pad;
            }
        XFree(formats);
    }
    // Xvfb gives windows a DirectColor visual; its pixels are laid out like TrueColor ones.
    const bool colourMasks = visual->c_class == TrueColor || visual->c_class == DirectColor;
    if (colourMasks && (layout.bitsPerPixel == 16 || layout.bitsPerPixel == 32) && layout.scanlinePad >= 8)
        layout.format = SDL_MasksToPixelFormatEnum(layout.bitsPerPixel, Uint32(visual->red_mask),
                                                   Uint32(visual->green_mask), Uint32(visual->blue_mask), 0);
    if (layout.depth == 8 && layout.bitsPerPixel == 8 && layout.scanlinePad >= 8) {
        layout.pixelOf = x11EightBitPixels(visual->c_class, visual->red_mask, visual->green_mask, visual->blue_mask);
        if (!layout.pixelOf.empty()) layout.format = SDL_PIXELFORMAT_INDEX8;
    }
    return layout;
}

std::unique_ptr<SdlPresenter> X11ShmPresenter::create(const X11Window& x11) {
    const Layout layout = layoutOf(x11.display, x11.window);
    if (layout.format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
    Connection connection(xcb_connect(DisplayString(x11.display), nullptr));
    if (xcb_connection_has_error(connection.get())) return nullptr;
    std::unique_ptr<X11ShmPresenter> presenter(
        new X11ShmPresenter(std::move(connection), uint32_t(x11.window), layout));
    // Tried once here, so a server that cannot share memory leaves the next path to the caller.
    if (presenter->completionEvent_ == 0 || !presenter->acquire({1, 1})) return nullptr;
    return presenter;
}

X11ShmPresenter::X11ShmPresenter(Connection connection, uint32_t windowId, const Layout& layout)
    : connection_(std::move(connection)), windowId_(windowId), layout_(layout) {
    xcb_connection_t* c = connection_.get();
    if (const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id); shm && shm->present)
        completionEvent_ = uint8_t(shm->first_event + XCB_SHM_COMPLETION);
    gc_ = xcb_generate_id(c);
    // A copy within the window whose source was not all shown reports it (GraphicsExpose).
    const uint32_t exposures = 1;
    xcb_create_gc(c, gc_, windowId, XCB_GC_GRAPHICS_EXPOSURES, &exposures);
}

X11ShmPresenter::~X11ShmPresenter() {
    xcb_free_gc(connection_.get(), gc_);
    image_.reset();
}

bool X11ShmPresenter::awaitCompletion() {
    while (pending_) {
        // A frame later the completion has nearly always come: one read takes it, with no wait.
        std::unique_ptr<xcb_generic_event_t, FreeReply> event(xcb_poll_for_event(connection_.get()));
        if (!event && !xcb_connection_has_error(connection_.get())) event.reset(xcb_wait_for_event(connection_.get()));
        if (!event) return false;
        const uint8_t type = event->response_type & 0x7F;
        // The connection carries nothing but the puts and copies: any error is one refused, and a
        // frame that did not reach the window is no frame shown.
        if (type == 0) {
            pending_.reset();
            return false;
        }
        if (type == completionEvent_) pending_.reset();
        if (type == XCB_GRAPHICS_EXPOSURE) lostPixels_ = true;
    }
    return true;
}

void X11ShmPresenter::copyInWindow(const std::vector<ScreenCopy>& copies, const Rect& viewport) {
    for (const ScreenCopy& copy : copies) {
        const Rect& from = copy.source;
        xcb_copy_area(connection_.get(), windowId_, windowId_, gc_, int16_t(viewport.left + from.left),
                      int16_t(viewport.top + from.top), int16_t(viewport.left + from.left + copy.dx),
                      int16_t(viewport.top + from.top + copy.dy), uint16_t(from.width), uint16_t(from.height));
    }
}

bool X11ShmPresenter::windowLostPixels() {
    const bool lost = lostPixels_;
    lostPixels_ = false;
    return lost;
}

Band X11ShmPresenter::bandFor(Size window) const {
    const int padBits = layout_.scanlinePad;
    const size_t pitch = size_t(window.width * layout_.bitsPerPixel + padBits - 1) / padBits * padBits / 8;
    // Frames short of the whole screen change a fraction of it (the largest, the credits' roll,
    // under a quarter) and go in one band; whole-screen ones in four.
    return {pitch * size_t((window.height + 3) / 4), padBits / 8};
}

std::optional<FramebufferPresenter::Framebuffer> X11ShmPresenter::acquire(Size window) {
    if (!awaitCompletion()) return std::nullopt;
    const Band band = bandFor(window);
    if (!image_ || image_->bytes() != band.bytes) {
        image_.reset();
        image_ = Image::create(connection_.get(), band.bytes);
    }
    if (!image_) return std::nullopt;
    const uint8_t* pixelOf = layout_.pixelOf.empty() ? nullptr : layout_.pixelOf.data();
    return Framebuffer{image_->pixels(), 0, window, layout_.format, pixelOf, band};
}

bool X11ShmPresenter::push(const std::vector<Piece>& pieces, bool) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Rect& r = pieces[i].window;
        const bool last = i + 1 == pieces.size();
        // Each piece is an image of its own in the band, rows padded as the server pads them.
        const xcb_void_cookie_t cookie =
            xcb_shm_put_image(connection_.get(), windowId_, gc_, uint16_t(r.width), uint16_t(r.height), 0, 0,
                              uint16_t(r.width), uint16_t(r.height), int16_t(r.left), int16_t(r.top), layout_.depth,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0, image_->segment(), uint32_t(pieces[i].offset));
        // The server handles a connection's requests in order: the last one's completion covers all.
        if (last) pending_ = cookie.sequence;
    }
    return xcb_flush(connection_.get()) > 0;
}

}  // namespace zav
