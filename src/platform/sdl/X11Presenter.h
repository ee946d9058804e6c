#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// Shows a window's frames on an X server without waiting for it. SDL's window
// surface makes every present a round trip (it syncs with the server after each
// update), which wakes the game and the server twice for a few changed pixels. This
// keeps a connection of its own to the server and the window's pixels in memory the
// server shares (MIT-SHM): the canvas draws straight into them, the rectangles drawn
// again are sent and flushed, and the server says when it has read them; the pixels
// are written again only after it has, which is long before the next frame. The
// browser, other video drivers and any server this cannot serve keep SDL's surface.
class X11Presenter {
public:
    // Null, with one log line saying why, where `window` is not on an X server, the
    // server shares no memory with this program (a remote one), or the window's
    // pixels are not 24-bit colour in 32-bit words, the frame's own layout.
    static std::unique_ptr<X11Presenter> open(SDL_Window* window);
    ~X11Presenter();
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

    // The window's pixels for a window of `width` x `height`, to draw on: once the
    // server has read what was last presented. Another size makes them afresh, on a
    // new surface. Null (logged) when the memory for them cannot be had.
    SDL_Surface* pixels(int width, int height);
    // The pixels last handed out, as they are.
    SDL_Surface* current() const;
    // `areas` of the pixels to the window, without waiting.
    void present(const std::vector<SDL_Rect>& areas);

private:
    struct Server;
    class Image;

    explicit X11Presenter(std::unique_ptr<Server> server);
    void awaitRead();

    std::unique_ptr<Server> server_;
    std::unique_ptr<Image> image_;
#if defined(SDL_VIDEO_DRIVER_X11)
    // Presents the server has not yet said it read.
    int unread_ = 0;
#endif
};

}  // namespace engine::sdl
