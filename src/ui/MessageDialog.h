#pragma once

#include <string>

#include "ui/DialogLayer.h"

// The modal message box: a message, optionally a picture, and an "OK" button or a
// "いいえ"/"はい" pair. Each screen's back key closes an open box before anything else.
namespace engine {
class Label;
}

class MessageDialog : public DialogLayer {
public:
    enum DialogType {
        TYPE_OK = 0,
        TYPE_YES_NO = 1,
    };

    static const char* const LayerName;
    static const char* const dialogImage;
    static const char* const buttonImage;

    // The actions run with the tapped button as sender; the box is gone right after.
    // `picture` and `parent` may be null; without a parent the caller adds the box.
    // A type other than TYPE_OK and TYPE_YES_NO gives a box without buttons.
    static MessageDialog* createDialog(DialogButton::Callback yes, DialogButton::Callback no,
                                       const std::string& message, engine::Node* picture, bool withGreyout,
                                       engine::Node* parent, int type);
    static MessageDialog* createDialog(DialogButton::Callback action, const std::string& message,
                                       engine::Node* picture, bool withGreyout, engine::Node* parent, int type);
    static MessageDialog* createDialog(const std::string& message, engine::Node* picture, bool withGreyout,
                                       engine::Node* parent, int type);

    // The open box among the direct children of `node`, or null.
    static MessageDialog* getDialog(engine::Node* node);

    // Hides the box and takes it away without running either action.
    void closeDialog();
    // The keyboard focus opens on "いいえ", the answer that changes nothing; a
    // question whose "はい" is the one that loses nothing (resuming a kept game)
    // opens on that instead.
    void focusYesFirst();
    // A smaller line under the message, wrapped to the box (a file's path); the
    // message moves up to make room.
    void addDetail(const std::string& detail);

protected:
    MessageDialog() = default;
    bool init(DialogButton::Callback yes, DialogButton::Callback no, const std::string& message,
              engine::Node* picture, bool withGreyout, int type);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    DialogButton* addButton(engine::Node* frame, DialogButton::KIND kind, const std::string& caption, float x,
                            DialogButton::Callback action);

    engine::Label* message_ = nullptr;
    DialogButton* yes_ = nullptr;
    DialogButton* no_ = nullptr;
};
