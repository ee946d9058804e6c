#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/Text.h"
#include "ui/DialogLayer.h"

// Four buttons that open the game's web pages in the browser; stays open until "OK".
// A button without an address (a build setting) shows disabled, but for the privacy
// policy, which then opens the page shipped with the game.
class InformationDialog : public DialogLayer {
public:
    static const char* const LayerName;
    static const char* const dialogImage;

    static InformationDialog* createDialog(DialogButton::Callback onClose, bool withGreyout, engine::Node* parent);
    static InformationDialog* createDialog(bool withGreyout, engine::Node* parent);

protected:
    InformationDialog() = default;
    bool init(DialogButton::Callback onClose, bool withGreyout);
    template <class T, class... A> friend T* engine::create(A&&...);

public:
    // While the dialog is open it listens for a browser that started and then
    // failed: the player pressed and must hear why nothing came.
    void update(float seconds) override;

private:
    void open(const Text& caption, const std::function<bool()>& opener, const std::string& file);
    void tellUnopened(const std::string& file);

    // The shipped page of the button pressed last, while its browser may still fail.
    std::optional<std::string> watched_;
};
