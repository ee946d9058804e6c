/*
 * Steps a setting through its choices with one button. The row stores no choice itself: it reads
 * the setting through current_, hands the next index to chosen_ and then reads again for the
 * title.
 */
#include "ui/SettingChoice.h"

#include "ui/DialogButton.h"

namespace {

constexpr float buttonScale = 0.45f;
// The button's width after scaling, 324, which sets its right edge on the row's.
constexpr float buttonWidth = 720.0f * buttonScale;

}  // namespace

SettingChoice* SettingChoice::create(const Text& caption, std::vector<Text> choices, Current current, Chosen chosen)
{
    return engine::create<SettingChoice>(caption, std::move(choices), std::move(current), std::move(chosen));
}

bool SettingChoice::init(const Text& caption, std::vector<Text> choices, Current current, Chosen chosen)
{
    if (!initRow(caption) || choices.empty()) {
        return false;
    }
    choices_ = std::move(choices);
    current_ = std::move(current);
    chosen_ = std::move(chosen);
    button_ = createSmallButton(DialogButton::KIND_WIDE, buttonScale, " ");
    if (!button_) {
        return false;
    }
    button_->setName("choice_button");
    button_->setPosition(width - buttonWidth / 2.0f, height / 2.0f);
    button_->setCallback([this](engine::Node*) {
        // With three choices, 2 leads back to 0. init refuses an empty list, so the divisor is not
        // zero.
        const int next = (current_() + 1) % static_cast<int>(choices_.size());
        chosen_(next);
        refresh();
    });
    addChild(button_);
    refresh();
    return true;
}

void SettingChoice::refresh()
{
    const int choice = current_();
    // An index outside the list leaves the old title standing.
    if (choice >= 0 && choice < static_cast<int>(choices_.size())) {
        button_->setTitleText(choices_[static_cast<std::size_t>(choice)]);
    }
}
