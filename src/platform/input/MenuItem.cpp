/*
 * Keeps up to three images as children and shows the one that fits the item's state. setEnabled()
 * and setSelected() change the flags and then call showImages(), while activate() runs the
 * callback of an enabled item.
 */
#include "platform/input/MenuItem.h"

#include <algorithm>

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* selected, Callback callback)
{
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    return engine::create<MenuItem>(normal, selected, disabled, std::move(callback));
}

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    // The normal image is required: it gives the item its size, and showImages() uses it without a
    // null test.
    if (normal == nullptr) {
        return false;
    }
    normalImage_ = normal;
    selectedImage_ = selected;
    disabledImage_ = disabled;
    for (Node* image : {normal, selected, disabled}) {
        if (image != nullptr) {
            image->setAnchor({0.0f, 0.0f});
            addChild(image);
        }
    }
    setContentSize(normal->contentSize());
    callback_ = std::move(callback);
    showImages();
    return Node::init();
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled_) {
        // Dropped here so that an item enabled again does not come back selected.
        selected_ = false;
    }
    showImages();
}

void MenuItem::setSelected(bool selected)
{
    selected_ = selected && enabled_;
    showImages();
}

bool MenuItem::hasShortcut(const Key key) const
{
    // Unknown matches nothing, even if it was added as a shortcut.
    return key != Key::Unknown && std::find(shortcuts_.begin(), shortcuts_.end(), key) != shortcuts_.end();
}

void MenuItem::activate()
{
    if (enabled_ && callback_) {
        // The callback may remove this item from its menu; the extra reference keeps it alive
        // until the call returns.
        retain();
        callback_(this);
        release();
    }
}

// Exactly one image shows: disabled, else selected while pressed, else normal.
// A missing image falls back to the normal one.
void MenuItem::showImages()
{
    // A disabled item without a disabled image makes both flags false, so the normal image stays.
    const bool showDisabled = !enabled_ && disabledImage_ != nullptr;
    const bool showSelected = enabled_ && selected_ && selectedImage_ != nullptr;
    normalImage_->setVisible(!showDisabled && !showSelected);
    if (selectedImage_ != nullptr) {
        selectedImage_->setVisible(showSelected);
    }
    if (disabledImage_ != nullptr) {
        disabledImage_->setVisible(showDisabled);
    }
}

}  // namespace engine
