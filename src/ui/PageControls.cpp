/*
 * Places the page dots and the two arrows at fixed fractions of the visible area. The dim row and
 * the lit dot are separate nodes placed by the same dotPosition, so a page turn needs a new lit
 * dot only. The current page is kept by the screen, which adds the dot nodes itself and turns
 * pages in the arrows' actions.
 */
#include "ui/PageControls.h"

#include "platform/draw/DrawNode.h"
#include "platform/base/Rgba.h"
#include "ui/DialogButton.h"
#include "ui/VisibleArea.h"

namespace {

constexpr float DotRadius = 12.0f;

bool addArrow(engine::Node* const screen, const DialogButton::ICON icon, const float side, const engine::Key key,
              const std::function<void()>& action)
{
    DialogButton* const arrow = DialogButton::createButton(icon, DialogButton::ENABLED);
    if (arrow == nullptr) {
        return false;
    }
    // With `side` -1 or 1 the arrows meet at the middle: 200 wide, their centres lie 100 to either
    // side.
    arrow->setPosition(VisibleArea::get().at(0.5f, 1.25f / 16.0f) +
                       engine::Vec2{side * arrow->contentSize().width / 2.0f, 0.0f});
    arrow->setCallback([action](engine::Node*) { action(); });
    arrow->addShortcut(key);
    screen->addChild(arrow);
    return true;
}

}  // namespace

engine::Vec2 PageControls::dotPosition(const int index, const int count)
{
    // The dots spread over the middle third of the width.
    const float step = count > 1 ? 1.0f / 3.0f / static_cast<float>(count - 1) : 0.0f;
    // Four pages give a step of 1/9: 1/3, 4/9, 5/9, 2/3. A single page takes step 0, which avoids
    // dividing by zero.
    return VisibleArea::get().at(1.0f / 3.0f + static_cast<float>(index) * step, 2.25f / 16.0f);
}

engine::DrawNode* PageControls::createDots(const int count)
{
    engine::DrawNode* const dots = engine::DrawNode::create();
    for (int i = 0; i < count; ++i) {
        dots->addDot(dotPosition(i, count), DotRadius, engine::Rgba::fromFractions(0.9f, 0.8f, 0.7f, 0.5f));
    }
    return dots;
}

engine::DrawNode* PageControls::createCurrentDot(const int index, const int count)
{
    engine::DrawNode* const dot = engine::DrawNode::create();
    dot->addDot(dotPosition(index, count), DotRadius, engine::Rgba::fromFractions(1.0f, 0.9f, 0.8f, 1.0f));
    return dot;
}

bool PageControls::addArrows(engine::Node* const screen, const std::function<void()>& previous,
                             const std::function<void()>& next)
{
    // A failure of the second arrow leaves the first on the screen.
    return addArrow(screen, DialogButton::ICON_PREVIOUS, -1.0f, engine::Key::Left, previous) &&
           addArrow(screen, DialogButton::ICON_NEXT, 1.0f, engine::Key::Right, next);
}
