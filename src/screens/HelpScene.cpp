/*
 * Shows the help one page at a time inside a fixed surround of background, title, frame, arrows
 * and back button. Navigate() sets page_ and replaces the picture and the current dot, while the
 * caption, its band and the row of dots are made once and reused. The arrows pick the wrapped page
 * number, call Navigate(), and then have the texture cache read the new neighbours. That reading
 * ahead first happens when the entry fade ends.
 */
#include "screens/HelpScene.h"

#include <string>
#include <vector>

#include "platform/draw/DrawNode.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextureCache.h"
#include "rules/Global.h"
#include "screens/HomeReturn.h"
#include "ui/DialogButton.h"
#include "ui/KeysSheet.h"
#include "ui/PageControls.h"
#include "ui/ScreenBackground.h"
#include "ui/TextResource.h"
#include "ui/Utils.h"
#include "ui/VisibleArea.h"

namespace {

constexpr engine::Rgb BackgroundTint{204, 204, 204};
// Side of the dark square that stands in for a picture, equal to the pictures' height.
constexpr float FallbackSize = 1080.0f;
// The keys page fills about the pictures' 960 × 1080.
constexpr float keysPageWidth = 900.0f;
constexpr float keysLineHeight = 62.0f;

// The centre of the frame that holds the pages.
engine::Vec2 frameCentre()
{
    // The frame, the caption and the picture are all placed from this point, so they move together
    // when it changes.
    return VisibleArea::get().at(0.5f, 0.475f);
}

// Calls make only when the parent has no child of that name; adding the new node under the name is
// what lets the next call find it.
engine::Node* findOrAdd(engine::Node& parent, const std::string& name, engine::Node* (*make)())
{
    if (engine::Node* const found = parent.findChild(name)) {
        return found;
    }
    engine::Node* const made = make();
    parent.addChild(made, 0, name);
    return made;
}

engine::Node* createLayer()
{
    engine::Node* const layer = engine::Node::create();
    layer->setAnchor({0.0f, 0.0f});
    layer->setContentSize(VisibleArea::get().size);
    return layer;
}

}  // namespace

// The position in this table is the page number, and the number of entries must agree with
// PageCount. An empty image name makes createPageImage() draw the keys and keeps
// readNeighboursAhead() from asking the cache for a file.
const std::array<HelpScene::Page, HelpScene::PageCount> HelpScene::pages = {{
    {TextResource::help_summary_1, {"help_summary_1.webp", "en/help_summary_1.webp"}},
    {TextResource::help_summary_2, {"help_summary_2.webp", "en/help_summary_2.webp"}},
    {TextResource::help_summary_3, {"help_summary_3.webp", "en/help_summary_3.webp"}},
    {TextResource::help_summary_4, {"help_summary_4.webp", "en/help_summary_4.webp"}},
    {TextResource::help_summary_5, {"help_summary_5.webp", "en/help_summary_5.webp"}},
    {TextResource::help_special, {"help_special.webp", "en/help_special.webp"}},
    {TextResource::help_operation, {"help_operation.webp", "en/help_operation.webp"}},
    // Drawn by the game, so it tells the player's own keys.
    {{"キーとゲームパッド", "Keys and Gamepad"}, {"", ""}},
    {TextResource::help_swipe, {"help_swipe.webp", "en/help_swipe.webp"}},
    {TextResource::help_touch, {"help_touch.webp", "en/help_touch.webp"}},
}};

HelpScene* HelpScene::create()
{
    return engine::create<HelpScene>();
}

// Just the page that Navigate(0) draws in init(); the neighbours are read after the fade.
std::vector<std::string> HelpScene::pictures()
{
    return {pages[0].image.get()};
}

bool HelpScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    if (engine::Sprite* const background = ScreenBackground::create(BackgroundTint)) {
        addChild(background);
    }
    engine::Label* const title = engine::Label::create(TextResource::help_title, Global::lgFont, 72);
    // The frame is added before Navigate(0) creates the page layers, so these come later among the
    // scene's children than the frame they lie on.
    if (title == nullptr || !addFrame()) {
        return false;
    }
    title->setOutline({0, 0, 0, 96}, 8);
    title->setPosition(VisibleArea::get().at(0.5f, 14.0f / 16.0f));
    addChild(title);
    Navigate(0);
    DialogButton* const back = HomeReturn::createBackButton();
    // Without a back button or arrows the screen is not opened at all, unlike the background,
    // which may be absent.
    if (back == nullptr ||
        !PageControls::addArrows(this, [this] { showPreviousPage(); }, [this] { showNextPage(); })) {
        return false;
    }
    addChild(back);
    HomeReturn::listenForBackKey(this);
    return true;
}

// The frame takes 0.675 of the height around 0.475, so it spans 0.1375 to 0.8125 and stays below
// the title at 0.875. Of the 240 pixel image, the 96 pixel middle stretches and the 72 pixel
// borders keep their size.
bool HelpScene::addFrame()
{
    engine::NineSliceSprite* const frame =
        engine::NineSliceSprite::create("dialog.webp", {0.0f, 0.0f, 240.0f, 240.0f}, {72.0f, 72.0f, 96.0f, 96.0f});
    if (frame == nullptr) {
        return false;
    }
    const engine::Size visible = VisibleArea::get().size;
    frame->setContentSize({visible.width, 0.675f * visible.height});
    frame->setPosition(frameCentre());
    addChild(frame);
    return true;
}

// Makes the layer, the caption band and the caption on the first call; later calls find the
// caption and return the layer as it is.
engine::Node* HelpScene::ensureDialogLayer()
{
    engine::Node* const layer = findOrAdd(*this, "dialogLayer", createLayer);
    if (layer->findChild("dialogTitle") != nullptr) {
        return layer;
    }
    // 540 is half the picture height. The picture sits 64 lower than the frame's centre, so its
    // top is at 476, while the 80 high band around 556 starts at 516 and stays clear of it.
    const engine::Vec2 captionAt = frameCentre() + engine::Vec2{0.0f, 540.0f + 16.0f};
    engine::Sprite* const band = Utils::createRectangle(0.85f * VisibleArea::get().size.width, 80.0f, {102, 51, 0}, 32);
    band->setPosition(captionAt);
    layer->addChild(band, 0, "dialogTitleBack");
    // The blank text is a placeholder that Navigate() replaces with the page's caption.
    if (engine::Label* const caption = engine::Label::create(" ", Global::jpFont, 64)) {
        caption->setTextColor({102, 51, 0, 255});
        caption->setPosition(captionAt);
        layer->addChild(caption, 0, "dialogTitle");
    }
    return layer;
}

engine::Node* HelpScene::ensurePageNumberLayer()
{
    engine::Node* const layer = findOrAdd(*this, "pageNumberLayer", createLayer);
    // The plain dots are the same for every page and are added once; the highlighted one is a
    // separate child that Navigate() swaps.
    if (layer->children().empty()) {
        layer->addChild(PageControls::createDots(PageCount));
    }
    return layer;
}

void HelpScene::Navigate(const std::uint32_t newPage)
{
    // The number is unsigned, so a negative value passed in turns into a huge one and is ignored
    // here too.
    if (newPage >= PageCount) {
        return;
    }
    page_ = newPage;
    engine::Node* const dialogLayer = ensureDialogLayer();
    if (auto* const caption = dialogLayer->findChild<engine::Label>("dialogTitle")) {
        // Starting from a std::string makes the plus signs join text; two plain character pointers
        // could not be added.
        caption->setText(std::string(TextResource::help_openBrackets) + pages[page_].caption.get() +
                         TextResource::help_closeBrackets.get());
    }
    // The old page goes before the new one takes its name; otherwise pages would pile up and the
    // lookup by name would be ambiguous.
    if (engine::Node* const old = dialogLayer->findChild("dialog")) {
        old->removeFromParent();
    }
    engine::Node* const image = createPageImage(pages[page_].image);
    image->setPosition(frameCentre() + engine::Vec2{0.0f, -64.0f});
    dialogLayer->addChild(image, 0, "dialog");

    engine::Node* const numbers = ensurePageNumberLayer();
    if (engine::Node* const old = numbers->findChild("pageNumber")) {
        old->removeFromParent();
    }
    numbers->addChild(PageControls::createCurrentDot(static_cast<int>(page_), PageCount), 0, "pageNumber");
}

std::uint32_t HelpScene::previousOf(const std::uint32_t page)
{
    // Zero is tested first because 0 - 1 on an unsigned number gives 4294967295, which Navigate()
    // would ignore; page 0 leads to 9 instead.
    return page == 0 ? PageCount - 1 : page - 1;
}

std::uint32_t HelpScene::nextOf(const std::uint32_t page)
{
    // From page 9, 9 + 1 reaches PageCount and gives 0.
    return page + 1 >= PageCount ? 0 : page + 1;
}

void HelpScene::showPreviousPage()
{
    // Navigate() comes first, since the reading ahead works from the new page_.
    Navigate(previousOf(page_));
    readNeighboursAhead();
}

void HelpScene::showNextPage()
{
    Navigate(nextOf(page_));
    readNeighboursAhead();
}

// Not in init(): the clean-up of the screen before, at the end of the fade, would
// drop them.
void HelpScene::onEntryTransitionDone()
{
    Scene::onEntryTransitionDone();
    readNeighboursAhead();
}

// A page's picture is a large one (4 MB read): the pages on either side are read
// ahead, so the arrows never wait for one, and those further away are let go, so a
// walk through every page holds three of them, not all ten.
void HelpScene::readNeighboursAhead() const
{
    std::vector<std::string> near;
    std::vector<std::string> far;
    for (std::uint32_t page = 0; page < PageCount; ++page) {
        // The page on show goes into neither list, and the keys page has no file to read. On page
        // 6, for instance, near holds page 5 alone, as page 7 is the keys, and far holds 0 to 4, 8
        // and 9.
        if (*pages[page].image.get() != '\0' && page != page_) {
            const bool neighbour = page == previousOf(page_) || page == nextOf(page_);
            (neighbour ? near : far).emplace_back(pages[page].image.get());
        }
    }
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Distant pictures are released before the new ones are read, so both sets need not be held at
    // once.
    cache.removeUnused(far);
    cache.preload(near);
}

engine::Node* HelpScene::createPageImage(const std::string& file)
{
    if (file.empty()) {
        return KeysSheet::create(keysPageWidth, keysLineHeight, true);
    }
    if (engine::Sprite* const picture = engine::Sprite::create(file)) {
        return picture;
    }
    engine::Sprite* const square = Utils::createRectangle(FallbackSize, FallbackSize, engine::Rgb::Black, 128);
    // The name is drawn with a system font and centred in the square; if the label cannot be made,
    // the plain square is still returned.
    if (engine::Label* const name = engine::Label::createWithSystemFont(file, "", 64)) {
        name->setPosition(FallbackSize / 2.0f, FallbackSize / 2.0f);
        square->addChild(name);
    }
    return square;
}
