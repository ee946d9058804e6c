#pragma once

#include <string>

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

private:
    void tellUnopened(const std::string& file);
};
