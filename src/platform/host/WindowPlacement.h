#pragma once

#include <optional>
#include <string>

#include "platform/base/Size.h"

namespace engine {

// The desktop window as the player left it: its size in screen points when not
// fullscreen, and whether it was fullscreen. Kept under a key of its own in the
// key-value store ("WindowPlacement", as text such as "540x960 window"), so the
// next run opens the window the same way.
struct WindowPlacement {
    static constexpr const char* storeKey = "WindowPlacement";

    int width = 0;
    int height = 0;
    bool fullscreen = false;

    // How a run opens its window: the remembered placement (or half the design
    // size, windowed, the first time), with the size that `scale` gives instead when
    // set, and fullscreen or a window when `fullscreen` says which.
    static WindowPlacement starting(const std::optional<WindowPlacement>& remembered, const std::optional<float>& scale,
                                    const std::optional<bool>& fullscreen, const Size& design);

    // The stored placement, or nothing when none is stored or it does not read as one.
    static std::optional<WindowPlacement> load();
    bool save() const;

    std::string text() const;
    static std::optional<WindowPlacement> parse(const std::string& text);

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine
