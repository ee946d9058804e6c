/*
 * Turns the latest ad state into nodes in the director's overlay, through one retained stage that
 * install() creates and uninstall() ends. Each update() runs the hook, copies the screen's state,
 * reduces each ad to a number and rebuilds its slot only when that number changed or the node lost
 * the overlay as its parent. prepare() makes a card ahead, and openCard() hands it over when the
 * same creative opens in the same language.
 */
#include "ads/sdk/HouseAdsStage.h"

#include "ads/sdk/HouseAdsBannerStrip.h"
#include "ads/sdk/HouseAdsCard.h"
#include "platform/host/Director.h"
#include "platform/scene/Scheduler.h"
#include "records/Language.h"

namespace {

HouseAdsStage* installed = nullptr;

// Different creatives, places, states and languages give different keys; 0 is
// nothing shown. The ads speak the game's language and change with it at once,
// as every other text on the screen does.
long long inLanguage(const long long key)
{
    // Doubling frees the lowest bit for the language: key 3 becomes 6, or 7 in English.
    return key * 2 + (Language::current() == Language::EN ? 1 : 0);
}

long long bannerKey(const HouseAdsScreen::Banner& banner)
{
    // The added 1 keeps creative 0 off the key for nothing shown: before the language bit it gives
    // 3 at the top and 2 at the bottom.
    return banner.visible ? inLanguage((static_cast<long long>(banner.creative) + 1) * 2 + (banner.atTop ? 1 : 0))
                          : 0;
}

long long cardKey(const HouseAdsScreen::Interstitial& interstitial)
{
    return interstitial.open ? inLanguage(static_cast<long long>(interstitial.creative) + 1) : 0;
}

} // namespace

void HouseAdsStage::install(HouseAdsScreen* const screen, std::function<void()> beforeEachFrame)
{
    if (installed == nullptr) {
        installed = engine::create<HouseAdsStage>(screen);
        installed->retain();
        // Running without a parent: updated every frame, never drawn itself.
        installed->onEnter();
    }
    installed->beforeEachFrame_ = std::move(beforeEachFrame);
    // A stage that already exists is started again only when the scheduler no longer updates it,
    // so repeated calls do not register it twice.
    if (!engine::Director::getInstance().scheduler().updates(installed)) {
        installed->startUpdates();
    }
}

void HouseAdsStage::uninstall()
{
    if (installed == nullptr) {
        return;
    }
    installed->onExit();
    installed->stopUpdates();
    installed->release();
    installed = nullptr;
}

bool HouseAdsStage::init(HouseAdsScreen* const adScreen)
{
    screen_ = adScreen;
    return screen_ != nullptr;
}

HouseAdsStage::~HouseAdsStage()
{
    clear(banner_);
    clear(card_);
    dropPrepared();
}

void HouseAdsStage::update(const float /*seconds*/)
{
    if (beforeEachFrame_) {
        beforeEachFrame_();
    }
    engine::Node& overlay = engine::Director::getInstance().overlay();
    const HouseAdsScreen::State state = screen_->state();
    place(banner_, overlay, AdZOrder, bannerKey(state.banner), [&] { return HouseAdsBannerStrip::create(state.banner); });
    prepare(state.interstitial);
    place(card_, overlay, CardZOrder, cardKey(state.interstitial), [&] { return openCard(state.interstitial.creative); });
}

void HouseAdsStage::prepare(const HouseAdsScreen::Interstitial& interstitial)
{
    const long long key = interstitial.loaded >= 0 ? inLanguage(static_cast<long long>(interstitial.loaded) + 1) : 0;
    // Opening sets `loaded` back to -1, so key 0 must leave the waiting card alone: openCard()
    // takes it later in the same update.
    if (key == 0 || key == prepared_.key) {
        return;
    }
    dropPrepared();
    prepared_.node = HouseAdsCard::create(screen_, interstitial.loaded);
    // After a failed create the key stays 0, so the next frame tries again.
    if (prepared_.node != nullptr) {
        prepared_.node->retain();
        prepared_.key = key;
        engine::Director::getInstance().renderAheadOf(prepared_.node);
    }
}

// The card made ahead when it is the one opening, a new one otherwise.
engine::Node* HouseAdsStage::openCard(const int creative)
{
    if (prepared_.node == nullptr || prepared_.key != inLanguage(static_cast<long long>(creative) + 1)) {
        return HouseAdsCard::create(screen_, creative);
    }
    engine::Node* const card = prepared_.node;
    engine::Director::getInstance().stopRenderingAheadOf(card);
    // The prepared slot's reference lasts until the frame ends; by then place() has retained the
    // card for its own slot.
    engine::releaseAtFrameEnd(card);
    prepared_.node = nullptr;
    prepared_.key = 0;
    return card;
}

void HouseAdsStage::dropPrepared()
{
    if (prepared_.node != nullptr) {
        engine::Director::getInstance().stopRenderingAheadOf(prepared_.node);
    }
    clear(prepared_);
}

template <typename Build>
void HouseAdsStage::place(Slot& slot, engine::Node& overlay, const int zOrder, const long long key,
                          const Build& build)
{
    // The director's reset drops its overlay and clears its children's parent, so a
    // stale slot shows as orphaned.
    if (slot.key == key && (slot.node == nullptr || slot.node->parent() == &overlay)) {
        return;
    }
    clear(slot);
    // Stored before the build, so a build that returns null is not repeated until the key changes.
    slot.key = key;
    if (key == 0) {
        return;
    }
    slot.node = build();
    if (slot.node != nullptr) {
        slot.node->retain();
        overlay.addChild(slot.node, zOrder);
    }
}

void HouseAdsStage::clear(Slot& slot)
{
    if (slot.node != nullptr) {
        if (slot.node->parent() != nullptr) {
            slot.node->removeFromParent();
        }
        slot.node->release();
        slot.node = nullptr;
    }
    slot.key = 0;
}
