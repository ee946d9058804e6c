#pragma once

#include <functional>
#include <vector>

#include "ui/SettingRow.h"

// One of a few choices (on and off, the palettes), on a button that shows the
// current one and goes on to the next when pressed.
class SettingChoice : public SettingRow {
public:
    // The choice the setting holds now, and what to do when another is chosen.
    using Current = std::function<int()>;
    using Chosen = std::function<void(int choice)>;

    static SettingChoice* create(const Text& caption, std::vector<Text> choices, Current current, Chosen chosen);

    // Shows the setting's choice again, when something else changed it (the M key).
    void refresh();
    DialogButton* button() const { return button_; }

protected:
    SettingChoice() = default;
    bool init(const Text& caption, std::vector<Text> choices, Current current, Chosen chosen);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    std::vector<Text> choices_;
    Current current_;
    Chosen chosen_;
    DialogButton* button_ = nullptr;
};
