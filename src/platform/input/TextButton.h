#pragma once

#include <functional>
#include <string>

#include "platform/scene/Node.h"

namespace engine {

class Label;

// A caption in the system font that acts when a touch that began on it ends on it
// (developer toolbars). Its content size is the caption's; it swallows its touches.
class TextButton : public Node {
public:
    using Callback = std::function<void(TextButton* sender)>;

    static TextButton* create(const std::string& title, float titleSize, Callback callback);

    void setTitle(const std::string& title);
    const std::string& title() const;
    void setTitleColor(const Rgb& color);
    void setCallback(Callback callback) { callback_ = std::move(callback); }

protected:
    TextButton() = default;
    bool init(const std::string& title, float titleSize, Callback callback);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void fitToTitle();

    Label* label_ = nullptr;
    Callback callback_;
};

}  // namespace engine
