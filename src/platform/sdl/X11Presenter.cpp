#include "platform/sdl/X11Presenter.h"

#include <SDL_syswm.h>

#include "platform/base/Device.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#endif

namespace engine::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Set by the handler below while an attach is tried: the server refuses one from a
// client it shares no memory with.
bool refused = false;

int noteRefusal(Display*, XErrorEvent*)
{
    refused = true;
    return 0;
}

}  // namespace

struct X11Presenter::Server {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    GC gc = nullptr;
    int completion = 0;  // the event type of "the server has read an image"

    ~Server()
    {
        if (gc != nullptr) {
            XFreeGC(display, gc);
        }
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }
};

// The window's pixels in a shared memory segment, seen by SDL as a surface.
class X11Presenter::Image {
public:
    // Null, logged, when the segment cannot be made or the server will not attach it.
    static std::unique_ptr<Image> make(const Server& server, int width, int height)
    {
        std::unique_ptr<Image> image(new Image(server.display));
        image->image_ = XShmCreateImage(server.display, server.visual, 24, ZPixmap, nullptr, &image->segment_,
                                        static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (image->image_ == nullptr) {
            Device::log("Cannot make a %d x %d shared image on the X server", width, height);
            return nullptr;
        }
        const bool serverOrder = image->image_->byte_order == (SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst);
        if (image->image_->bits_per_pixel != 32 || !serverOrder) {
            Device::log("The X server keeps 24-bit pixels in %d bits, %s: the window is shown through SDL",
                        image->image_->bits_per_pixel, serverOrder ? "in this machine's byte order" : "byte-swapped");
            return nullptr;
        }
        const std::size_t bytes = static_cast<std::size_t>(image->image_->bytes_per_line) * static_cast<std::size_t>(height);
        image->segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (image->segment_.shmid < 0) {
            Device::log("Cannot have %zu bytes of shared memory for the window", bytes);
            return nullptr;
        }
        void* memory = shmat(image->segment_.shmid, nullptr, 0);
        // Marked for removal at once: the segment goes with the last process that
        // detaches it, the server or this one, however this one ends.
        shmctl(image->segment_.shmid, IPC_RMID, nullptr);
        if (memory == reinterpret_cast<void*>(-1)) {
            Device::log("Cannot map the window's shared memory");
            return nullptr;
        }
        image->segment_.shmaddr = image->image_->data = static_cast<char*>(memory);
        image->segment_.readOnly = False;
        refused = false;
        XErrorHandler previous = XSetErrorHandler(noteRefusal);
        const Bool sent = XShmAttach(server.display, &image->segment_);
        XSync(server.display, False);
        XSetErrorHandler(previous);
        if (sent == False || refused) {
            Device::log("The X server shares no memory with this program: the window is shown through SDL");
            return nullptr;
        }
        image->attached_ = true;
        image->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, image->image_->bytes_per_line,
                                                             SDL_PIXELFORMAT_RGB888);
        if (image->surface_ == nullptr) {
            Device::log("Cannot see the window's pixels as a surface: %s", SDL_GetError());
            return nullptr;
        }
        return image;
    }

    ~Image()
    {
        SDL_FreeSurface(surface_);
        if (attached_) {
            XShmDetach(display_, &segment_);
            // The server lets go of the segment before it is unmapped here.
            XSync(display_, False);
        }
        if (segment_.shmaddr != nullptr) {
            shmdt(segment_.shmaddr);
        }
        if (image_ != nullptr) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }

    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    SDL_Surface* surface() const { return surface_; }
    XImage* image() const { return image_; }

private:
    explicit Image(Display* display) : display_(display) {}

    Display* display_;
    XShmSegmentInfo segment_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
    SDL_Surface* surface_ = nullptr;
};

std::unique_ptr<X11Presenter> X11Presenter::open(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    auto server = std::make_unique<Server>();
    server->display = XOpenDisplay(DisplayString(info.info.x11.display));
    if (server->display == nullptr) {
        Device::log("Cannot open a second connection to the X server: the window is shown through SDL");
        return nullptr;
    }
    server->window = info.info.x11.window;
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    if (XQueryExtension(server->display, "MIT-SHM", &opcode, &eventBase, &errorBase) == False ||
        XShmQueryExtension(server->display) == False) {
        Device::log("The X server has no shared memory images: the window is shown through SDL");
        return nullptr;
    }
    server->completion = XShmGetEventBase(server->display) + ShmCompletion;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(server->display, server->window, &attributes) == 0) {
        Device::log("Cannot read the window's attributes: the window is shown through SDL");
        return nullptr;
    }
    // SDL asks for a direct-colour visual where the server has one (as Xvfb does):
    // its pixels are written the same way, and SDL's own surface writes them so.
    const Visual* visual = attributes.visual;
    const bool direct = visual->c_class == TrueColor || visual->c_class == DirectColor;
    if (attributes.depth != 24 || !direct || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF) {
        Device::log("The window's pixels are %d-bit, not 24-bit RGB: the window is shown through SDL", attributes.depth);
        return nullptr;
    }
    server->visual = attributes.visual;
    server->gc = XCreateGC(server->display, server->window, 0, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    std::unique_ptr<Image> first = Image::make(*server, width, height);
    if (!first) {
        return nullptr;
    }
    std::unique_ptr<X11Presenter> presenter(new X11Presenter(std::move(server)));
    presenter->image_ = std::move(first);
    return presenter;
}

X11Presenter::X11Presenter(std::unique_ptr<Server> server) : server_(std::move(server)) {}

X11Presenter::~X11Presenter()
{
    awaitRead();
    image_.reset();
}

// The completion of the last present is the only one asked for: a connection's
// requests are carried out in order, so by then the server has read every one. By
// the next frame it has come long ago: one read without waiting takes it in, and
// only a server that is behind is waited for.
void X11Presenter::awaitRead()
{
    if (unread_ > 0) {
        XEventsQueued(server_->display, QueuedAfterReading);
    }
    while (unread_ > 0) {
        XEvent event;
        if (XCheckTypedEvent(server_->display, server_->completion, &event) == False) {
            XNextEvent(server_->display, &event);
        }
        if (event.type == server_->completion) {
            --unread_;
        }
    }
}

SDL_Surface* X11Presenter::pixels(int width, int height)
{
    awaitRead();
    if (image_ && image_->surface()->w == width && image_->surface()->h == height) {
        return image_->surface();
    }
    // The new pixels are had before the old go, so they never share an address: a
    // frame drawn on the old ones cannot pass for one on the new.
    std::unique_ptr<Image> next = Image::make(*server_, width, height);
    image_ = std::move(next);
    return image_ ? image_->surface() : nullptr;
}

SDL_Surface* X11Presenter::current() const
{
    return image_ ? image_->surface() : nullptr;
}

void X11Presenter::present(const std::vector<SDL_Rect>& areas)
{
    if (!image_ || areas.empty()) {
        return;
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const SDL_Rect& area = areas[i];
        const bool last = i + 1 == areas.size();
        XShmPutImage(server_->display, server_->window, server_->gc, image_->image(), area.x, area.y, area.x, area.y,
                     static_cast<unsigned>(area.w), static_cast<unsigned>(area.h), last ? True : False);
    }
    unread_ += 1;
    XFlush(server_->display);
}

#else

// Only X servers are served; everywhere else SDL's window surface shows the frames.
struct X11Presenter::Server {};
class X11Presenter::Image {};

std::unique_ptr<X11Presenter> X11Presenter::open(SDL_Window*)
{
    return nullptr;
}

X11Presenter::X11Presenter(std::unique_ptr<Server> server) : server_(std::move(server)) {}

X11Presenter::~X11Presenter() = default;

void X11Presenter::awaitRead() {}

SDL_Surface* X11Presenter::pixels(int, int)
{
    return nullptr;
}

SDL_Surface* X11Presenter::current() const
{
    return nullptr;
}

void X11Presenter::present(const std::vector<SDL_Rect>&) {}

#endif

}  // namespace engine::sdl
