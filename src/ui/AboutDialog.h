#pragma once

#include <string>

#include "ui/DialogLayer.h"

// What the game is: its version, its licence, what it is made with, and the
// folder its records are kept in (for a backup, or to start afresh). Opened from
// the information dialog; closes with "OK" or Esc.
class AboutDialog : public DialogLayer {
public:
    static const char* const LayerName;

    static AboutDialog* createDialog(bool withGreyout, engine::Node* parent);
    // The folder of the records' file; empty when the store has none.
    static std::string dataFolder();

protected:
    AboutDialog() = default;
    bool init(bool withGreyout);
    template <class T, class... A> friend T* engine::create(A&&...);
};
