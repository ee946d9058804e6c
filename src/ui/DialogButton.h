#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Node.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}

// A tappable button of the menus and dialogs: a framed panel of "dialog.webp" (a
// kind) or a square picture of "icon.webp" (an icon) with a caption. The button's
// position is the centre of its picture.
class DialogButton : public engine::Node {
public:
    using Callback = std::function<void(engine::Node* sender)>;

    enum STATUS {
        ENABLED = 0,
        DISABLED = 1,
    };

    // Panel buttons; the frame sizes and caption layouts are in the source.
    enum KIND {
        KIND_WIDE = 1,         // 720 × 240: play, start and dialog buttons
        KIND_POSITIVE = 2,     // 420 × 240: "OK", "はい"
        KIND_NEGATIVE = 3,     // 420 × 240: "いいえ"
        KIND_LARGE = 4,        // 660 × 420
        KIND_LARGE_SQUARE = 5, // 420 × 420
        KIND_MEDIUM = 6,       // 420 × 240
        KIND_SQUARE = 7,       // 240 × 240
        KIND_CAPTION_BELOW = 8,// 288 × 288, small caption under the panel
        KIND_WIDE_LIGHT = 9,   // 720 × 240
        KIND_MODE = 10,        // 960 × 360, title and description at the left
        KIND_DIFFICULTY = 11,  // 960 × 360, centred title
    };

    // Icon buttons, 192 × 192, caption under the picture.
    enum ICON {
        ICON_BLANK = 0,
        ICON_SCORE = 1,
        ICON_ACHIEVEMENT = 2,
        ICON_HELP = 3,
        ICON_INFO = 4,
        ICON_BACK = 5,
        ICON_EXIT = 6,
        ICON_OPERATION = 7,
        ICON_PREVIOUS = 8,
        ICON_NEXT = 9,
        ICON_LANGUAGE = 10,
        ICON_SOUND_ON = 11,
        ICON_SOUND_OFF = 12,
        ICON_DAILY = 13,
        ICON_EXPORT = 14,
        ICON_SETTINGS = 15,
    };

    static DialogButton* createButton(KIND kind, STATUS status);
    static DialogButton* createButton(ICON icon, STATUS status);
    // An icon's picture alone, centred on its position, without a caption or a touch.
    static engine::Sprite* createIcon(ICON icon);
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    void setTitleText(const std::string& text);
    // A caption smaller than the kind's own, for a button drawn scaled down.
    void setTitleSize(float size);
    // Only mode buttons carry a description.
    void setDescriptionText(const std::string& text);
    // Normal image rgb, selected rgb × 0.8, disabled rgb × 0.5.
    void setButtonColor(const engine::Rgb& rgb);
    // Runs with this button as the sender when an enabled button is tapped.
    void setCallback(Callback callback);
    // A key that presses the button wherever the keyboard focus is (page arrows,
    // a dialog's Esc).
    void addShortcut(engine::Key key);

    int kind() const { return kind_; }
    STATUS status() const { return status_; }
    engine::Node* normalImage() const { return normal_; }
    engine::Node* selectedImage() const { return selected_; }
    engine::Node* disabledImage() const { return disabled_; }
    engine::MenuItem* item() const { return item_; }

protected:
    DialogButton() = default;
    bool init(KIND kind, STATUS status);
    bool init(ICON icon, STATUS status);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool initImages(engine::Node* normal, engine::Node* selected, engine::Node* disabled, STATUS status);
    void addCaptions(engine::Node* image, bool disabled);
    void addIconCaption(engine::Node* image, bool disabled);
    void setLabelText(const std::string& name, const std::string& text);
    void alignModeLabels(const std::string& name);

    int kind_ = 0;
    STATUS status_ = ENABLED;
    engine::Node* normal_ = nullptr;
    engine::Node* selected_ = nullptr;
    engine::Node* disabled_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* item_ = nullptr;
    Callback callback_;
};
