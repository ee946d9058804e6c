#pragma once

#include <string>

#include "records/Language.h"

// One player-visible text in both of the game's languages. It reads as the text of
// the current language wherever a C string is wanted, so a caption is written
//
//     label->setText(TextResource::back);
//
// and shows "戻る" or "Back" by the language at the moment the label is built.
// Keep a Text (not the const char* it yields) in any table that outlives a screen,
// or the table would freeze the language it was first read in.
// A picture with words drawn into it is named the same way: the English one
// lives under en/ ({"title.webp", "en/title.webp"}).
class Text {
public:
    constexpr Text(const char* japanese, const char* english) : japanese_(japanese), english_(english) {}

    const char* get() const { return in(Language::current()); }
    const char* in(const Language::ID language) const { return language == Language::JA ? japanese_ : english_; }
    operator const char*() const { return get(); }
    operator std::string() const { return get(); }

private:
    const char* japanese_;
    const char* english_;
};
