#pragma once

#include <functional>
#include <string>

#include "ui/SettingRow.h"

namespace engine {
class Label;
class Sprite;
}

// A number set on a bar: dragged or tapped along the bar, or stepped with the
// − and + buttons beside it (which the keyboard focus and a pad reach too). The
// value shows on the bar with its unit.
class SettingSlider : public SettingRow {
public:
    struct Range {
        int lowest;
        int highest;
        int step;
        const char* unit;  // " %", " ms"
    };
    // With the new value; `settled` is false while a drag is still moving it, so the
    // caller can hear the change at once and keep it in the store once settled.
    using Changed = std::function<void(int value, bool settled)>;

    static SettingSlider* create(const Text& caption, const Range& range, int value, Changed changed);

    int value() const { return value_; }
    // Clamped to the range and onto a step; tells the caller.
    void setValue(int value, bool settled);

protected:
    SettingSlider() = default;
    bool init(const Text& caption, const Range& range, int value, Changed changed);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addTrack();
    bool addStepButtons();
    int valueAt(float worldX) const;
    void show();

    Range range_{0, 100, 1, ""};
    int value_ = 0;
    Changed changed_;
    engine::Node* track_ = nullptr;
    engine::Sprite* fill_ = nullptr;
    engine::Label* valueLabel_ = nullptr;
};
