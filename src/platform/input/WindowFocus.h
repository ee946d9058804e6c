#pragma once

namespace engine {

// The custom events the window sends when it loses and regains the keyboard focus
// (another window came to the front, the window was minimised). An input script's
// `focus lost` / `focus gained` lines send the same, so a headless run can drive
// whatever the game does with them.
struct WindowFocus {
    static constexpr const char* lostEvent = "event_window_focus_lost";
    static constexpr const char* gainedEvent = "event_window_focus_gained";
};

}  // namespace engine
