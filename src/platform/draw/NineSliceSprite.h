#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/base/Rect.h"

namespace engine {

class Texture;

// A panel cut from a cell of an image that stretches without stretching its corners.
// The cap insets are the stretchable centre of the cell: (x, y, width, height) in
// cell pixels from the cell's upper-left corner, e.g. (72, 72, 96, 96) in a 240 × 240
// cell leaves 72-pixel corners. setContentSize stretches the panel: corners keep
// their size, edges stretch along their length, the centre both ways. A panel smaller
// than its corners shrinks the corners to fit.
class NineSliceSprite : public Node {
public:
    static NineSliceSprite* create(const std::string& file, const Rect& cell, const Rect& capInsets);
    static NineSliceSprite* create(Texture* texture, const Rect& cell, const Rect& capInsets);

    const Rect& cell() const { return cell_; }
    const Rect& capInsets() const { return insets_; }

    void draw(Canvas& canvas, const Transform& world, const Rgba& tint) override;

protected:
    NineSliceSprite() = default;
    ~NineSliceSprite() override;
    bool init(Texture* texture, const Rect& cell, const Rect& capInsets);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Texture* texture_ = nullptr;
    Rect cell_;
    Rect insets_;
};

}  // namespace engine
