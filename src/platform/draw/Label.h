#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/draw/SpareTime.h"
#include "platform/draw/TextStyle.h"

namespace engine {

class Texture;

// Text drawn from a TrueType/OpenType font. The content size is the rendered text's
// (effects included), measured as soon as it is asked for, so layout code may place
// a label by its height right after creating it; a single line is measured without
// being painted, so placing it costs the frame nothing until it is drawn. The
// texture is rendered again only when the text or the style changes, or the frame's
// size above the design's: there the text is rasterised at the size it shows, as
// sharp as at the design size, not stretched up. Node colour and opacity tint the
// whole label, on top of the text colour.
class Label : public Node {
public:
    // A font file the game uses ("fonts/rounded-mplus-1c-medium.ttf"); null when the
    // font cannot be found (the reason goes to the debug log).
    static Label* create(const std::string& text, const std::string& fontFile, float size,
                         float lineWidth = 0.0f, TextAlign align = TextAlign::Left);
    // A font of the system by name ("" = the default); a name it lacks falls back to
    // an installed sans-serif face, or a monospaced one for monospaced names.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float size);

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    void setTextColor(const Rgba& color);
    const Rgba& textColor() const { return style_.textColor; }
    // An outline of `width` design units around every glyph.
    void setOutline(const Rgba& color, float width);
    // A soft halo in `color` around the glyphs.
    void setGlow(const Rgba& color);
    void setShadow(const Rgba& color, const Vec2& offset, float blur = 0.0f);
    void clearEffects();
    void setLineWidth(float width);
    void setAlignment(TextAlign align);
    const TextStyle& style() const { return style_; }
    // The rendered text (null for empty text); the same texture until the text or
    // the style changes.
    const Texture* texture() const;
    // Whether the texture is rendered for the current text and style.
    bool upToDate() const { return !dirty_; }

    Size contentSize() const override;
    void draw(Canvas& canvas, const Transform& world, const Rgba& tint) override;

    // Renders the labels under the trees of `shown` whose text or style changed since
    // they were last drawn (the scene coming in behind a fade, a hidden page), within
    // `spare`: the director spends a drawn frame's spare time on them, so the frame
    // that shows them has little left to do. A label that would not fit in what is
    // left is left for a later frame.
    static void renderAhead(const std::vector<const Node*>& shown, SpareTime spare);

protected:
    Label() = default;
    ~Label() override;
    bool init(const std::string& text, const TextStyle& style);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void restyle(const TextStyle& style);
    void changed();
    void render() const;
    // About what render() takes.
    std::chrono::nanoseconds renderCost() const;

    std::string text_;
    TextStyle style_;
    mutable Texture* texture_ = nullptr;
    mutable bool dirty_ = true;
    mutable bool sized_ = false;  // renderedSize_ holds the size of the current text and style
    mutable Size renderedSize_;
    // Above the design size the texture is rasterised at the frame's pixels per
    // design unit, which it was made for, and drawn at its size in design units.
    mutable float renderedScale_ = 1.0f;
    mutable Size drawnSize_;
};

}  // namespace engine
