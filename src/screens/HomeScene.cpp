/*
 * Builds the home screen and plays what a finished game earned. init lays out the fixed parts and
 * draws the profile as it was last shown; onEntryTransitionDone then takes the gain from
 * PlayerProgress, announces it and sets a target, and update moves the shown experience towards
 * that target frame by frame. The profile and hint panels are built once with named children, and
 * the draw methods find those children by name to refill them, so a panel must exist before it is
 * drawn into. Changes made by the debug buttons or the language icon take effect by replacing the
 * scene with a newly built one.
 */
#include "screens/HomeScene.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ads/AdvertiseManager.h"
#include "condition/DebugSetting.h"
#include "platform/host/Audio.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/Delay.h"
#include "platform/base/Device.h"
#include "platform/host/Director.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/draw/GradientLayer.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "platform/actions/MoveBy.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"
#include "platform/input/TextButton.h"
#include "platform/draw/TextureCache.h"
#include "platform/actions/TintTo.h"
#include "platform/input/TouchListener.h"
#include "records/Language.h"
#include "records/PlayerProgress.h"
#include "records/SuspendData.h"
#include "rules/Global.h"
#include "screens/AchievementScene.h"
#include "screens/GameSelectScene.h"
#include "screens/HelpScene.h"
#include "screens/ScoreScene.h"
#include "screens/SettingsScene.h"
#include "ui/DialogButton.h"
#include "ui/DialogLayer.h"
#include "ui/InformationDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenBackground.h"
#include "ui/SettingsText.h"
#include "ui/SoundResource.h"
#include "ui/SoundToggle.h"
#include "ui/StoreNotice.h"
#include "ui/TextResource.h"
#include "ui/TipsResource.h"
#include "ui/Utils.h"
#include "ui/VisibleArea.h"

namespace {

// How many achievements were reached when the home screen last showed, in this run;
// -1 before its first showing, which has nothing to compare with.
int achievementsReachedBefore = -1;

// Counts the reached entries but leaves out CompleteId, so that entry alone never raises the
// count.
int achievementsReached()
{
    int reached = 0;
    for (const auto& [id, entry] : AchievementScene::computeEntries()) {
        // The && binds tighter than the ?:, so the whole condition picks 1 or 0 and that is what
        // gets added.
        reached += id != AchievementScene::CompleteId && entry.reached() ? 1 : 0;
    }
    return reached;
}

// Coming home with more achievements than last time (a game reached one) chimes.
void chimeNewAchievements()
{
    // The count is stored on every call, also when it has gone down, so the next comparison starts
    // from the latest state. Going from 3 to 5 gives one chime, not two.
    const int reached = achievementsReached();
    if (achievementsReachedBefore >= 0 && reached > achievementsReachedBefore) {
        engine::Audio::getInstance().playEffect(SoundResource::achievement);
    }
    achievementsReachedBefore = reached;
}

// Kept free at the top for the banner ad: a 320 × 50 banner at the full design width.
constexpr float bannerHeight = 168.75f;
// The panels stack down from the top by these heights: 168.75 for the banner, 176 for the profile,
// 480 for the hint. The hint panel's centre is therefore 168.75 + 176 + 240 = 584.75 below the top
// edge.
constexpr float profileHeight = 176.0f;
constexpr float hintHeight = 480.0f;
// Used on both sides of the profile: "Lv." starts this far from the left edge and the progress
// text ends this far from the right one.
constexpr float margin = 72.0f;
constexpr float barWidth = 480.0f;
constexpr float barHeight = 48.0f;
// Taken off each side of the bar's frame, which leaves a track of 464 × 32 inside 480 × 48.
constexpr float barInset = 8.0f;
// Caps the level as text only; the bar still uses the values it is given. The debug toolbar also
// takes a fixed amount of experience off from this level on.
constexpr std::uint32_t maxShownLevel = 100;
// The count-up takes about this many frames.
constexpr std::uint32_t countUpFrames = 120;
// The count-up ticks every few frames, not every frame: a tick is 70 ms long.
constexpr std::uint32_t tickFrames = 6;
// The hint change runs under this tag on the scene, so it cannot overlap itself.
constexpr int hintChangeTag = 4444;
constexpr float sceneFade = 0.5f;
constexpr float languageFade = 0.25f;
// Between the suspend notice and the play button below it.
constexpr float noticeGap = 16.0f;

const engine::Rgba brown{102, 51, 0, 255};
// createHintLabel outlines its text in this same colour at a lower alpha, written out there, so a
// change here has to be repeated there.
const engine::Rgba warmGlow{204, 102, 0, 255};

engine::Label* createBrownLabel(const std::string& text, const char* font, const float size)
{
    engine::Label* label = engine::Label::create(text, font, size);
    label->setTextColor(brown);
    label->setGlow(warmGlow);
    return label;
}

// Only the hint's body text passes a line width; the title and the tap line leave it at zero.
engine::Label* createHintLabel(const std::string& text, const char* font, const float size,
                               const float lineWidth = 0.0f)
{
    engine::Label* label = engine::Label::create(text, font, size, lineWidth);
    label->setTextColor(brown);
    label->setOutline({204, 102, 0, 96}, 2.0f);
    return label;
}

void replaceWith(engine::Scene* scene)
{
    engine::Director::getInstance().replaceSceneWithFade(scene, sceneFade);
}

// The debug buttons call this after changing the stored experience: the new scene loads the
// progress again in init, which is what brings the change onto the screen.
void replaceWithHome()
{
    replaceWith(HomeScene::create());
}

// The other language at once, for good: the home screen is built again in it (no
// interstitial for a change of words), and the choice is kept for the next start.
void switchLanguage()
{
    // The language has to change before the new scene is created, because init reads its captions
    // while it builds the buttons.
    Language::set(Language::current() == Language::JA ? Language::EN : Language::JA);
    // A failed save is only logged: the new language still holds for this run, but it is not kept
    // for the next start.
    if (!Language::Save()) {
        engine::Device::log("Cannot keep the language \"%s\"", Language::code(Language::current()));
    }
    // The false goes to init(bool) and is read again in onEntryTransitionDone, which then shows no
    // interstitial.
    HomeScene* home = engine::create<HomeScene>(false);
    if (home) {
        home->focusLanguageButton();
    }
    engine::Director::getInstance().replaceSceneWithCrossFade(home, languageFade);
}

// Wait, tint to a light rose, wait, tint back: the suspend notice's slow pulse.
engine::Action* createRosePulse()
{
    // One round takes 1 + 0.5 + 0.25 + 0.5 = 2.25 seconds. The icon and the label each get an
    // action of their own, started together, so they pulse in step.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(1.0f), engine::TintTo::create(0.5f, {255, 204, 204}), engine::Delay::create(0.25f),
        engine::TintTo::create(0.5f, engine::Rgb::White)));
}

} // namespace

HomeScene* HomeScene::create()
{
    return engine::create<HomeScene>();
}

// The plain way in, used by create(), asks for the interstitial; only switchLanguage turns it off.
bool HomeScene::init()
{
    return init(true);
}

// The order matters in two places: addButtons comes before the suspend notice, which is placed by
// the play button's position, and addHintPanel comes before drawHint, which looks the panel up by
// name without a check.
bool HomeScene::init(const bool withInterstitial)
{
    if (!Scene::init()) {
        return false;
    }
    const VisibleArea area = VisibleArea::get();

    if (engine::Node* background = ScreenBackground::create({204, 204, 204})) {
        addChild(background);
    }
    if (DebugSetting::isDebugMode) {
        addDebugToolbar();
    }
    // Draws the profile for the first time, so the panel exists before update or the experience
    // notice needs it.
    reconcileProfile();
    addHintPanel();
    const DialogButton* play = addButtons();
    if (SuspendData::ExistsAnyMode()) {
        // A quarter of the way up, but never onto the play button: its 64 units
        // stand clear above the button's top edge.
        engine::Node* notice = createSuspendNotifySprite();
        // The lowest centre the notice may have: the play button's top edge, the gap of 16, and 32
        // for half of the notice's height of 64. With the button's top edge at 450 that gives 498,
        // and the larger of this and a quarter of the height wins.
        const float clear = play->position().y + play->contentSize().height / 2.0f + noticeGap + 32.0f;
        notice->setPosition(area.at(0.5f, 4.0f / 16.0f).x, std::max(area.at(0.5f, 4.0f / 16.0f).y, clear));
        addChild(notice);
    }
    addStoreNotices();
    // Replaces the placeholder text that addHintPanel put in to measure the panel.
    drawHint(0.25f);

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onReleased = [this](const engine::Key key) { onKeyReleased(key); };
    addListener(keys);
    // Only remembered here; the interstitial itself waits for onEntryTransitionDone.
    withInterstitial_ = withInterstitial;
    engine::Audio::getInstance().playMusic(SoundResource::menuMusic, SoundResource::musicFade);
    startUpdates();
    return true;
}

// Between the icons and the play button, where nothing else is: records that cannot
// be saved are said on every visit; an unreadable file kept aside, once.
void HomeScene::addStoreNotices()
{
    // No node comes back when there is nothing to report, and the space then stays empty.
    if (engine::Node* notice = StoreNotice::createUnwritableNotice()) {
        notice->setPosition(VisibleArea::get().at(0.5f, 4.6f / 16.0f));
        addChild(notice);
    }
    std::string message;
    // The message is filled in only when this returns true, so the dialog never opens without a
    // text.
    if (StoreNotice::takeSetAsideMessage(message)) {
        MessageDialog::createDialog(message, nullptr, true, this, MessageDialog::TYPE_OK);
    }
}

// Developer buttons that move the lifetime experience by a level at a time.
void HomeScene::addDebugToolbar()
{
    const VisibleArea area = VisibleArea::get();
    // The proportions of a 320 × 50 banner, so at a width of 1080 the bar is 168.75 high and fills
    // exactly the strip kept free by bannerHeight.
    const float height = area.size.width * 50.0f / 320.0f;
    engine::GradientLayer* bar =
        engine::GradientLayer::create({119, 136, 153, 255}, {166, 166, 166, 255}, {area.size.width, height});
    bar->setPosition(area.origin.x, area.origin.y + area.size.height - height);
    addChild(bar);

    const std::pair<const char*, engine::TextButton::Callback> buttons[] = {
        {"[Exp Reset]",
         [](engine::TextButton*) {
             PlayerProgress::reset();
             replaceWithHome();
         }},
        {"[Exp +]",
         [](engine::TextButton*) {
             const std::uint32_t experience = PlayerProgress::Load().lifetimeExperience();
             // Adds the full span of the current level, which moves on by about one level. At the
             // end of the table the span is 0 and the experience stays as it is.
             PlayerProgress::setLifetimeExperience(experience + PlayerProgress::barFor(experience).span);
             replaceWithHome();
         }},
        {"[Exp -]",
         [](engine::TextButton*) {
             const std::uint32_t experience = PlayerProgress::Load().lifetimeExperience();
             const PlayerProgress::Bar bar = PlayerProgress::barFor(experience);
             // From the highest shown level on, a fixed step replaces the span, which may be 0
             // there and would take nothing off. The min keeps the unsigned subtraction from going
             // below zero.
             if (bar.level >= maxShownLevel) {
                 PlayerProgress::setLifetimeExperience(experience - std::min<std::uint32_t>(experience, 9999));
             } else {
                 // Taking the larger value first makes the result stop at 0 instead of wrapping
                 // round: with 30 experience and a span of 100 it is 100 - 100 = 0, with 250 it is
                 // 250 - 100 = 150.
                 PlayerProgress::setLifetimeExperience(std::max(experience, bar.span) - bar.span);
             }
             replaceWithHome();
         }},
    };
    // The left edge of the next button, while positions are centres. A first button 100 wide is
    // centred at 16 + 50 = 66, and the next one starts at 16 + 100 + 48 = 164.
    float left = 16.0f;
    for (const auto& [title, action] : buttons) {
        engine::TextButton* button = engine::TextButton::create(title, 64.0f, action);
        button->setTitleColor(engine::Rgb::White);
        const engine::Size size = button->contentSize();
        button->setPosition(left + size.width / 2.0f, height - 16.0f - size.height / 2.0f);
        bar->addChild(button);
        left += size.width + 48.0f;
    }
}

// The profile as last shown, reconciled with the totals (PlayerProgress::reconcile).
void HomeScene::reconcileProfile()
{
    PlayerProgress progress = PlayerProgress::Load();
    const PlayerProgress::Bar bar = progress.reconcile();
    drawUserProfile(bar.level, bar.within, bar.span);
}

// Builds the panel, its three labels and the touch handling once. drawHint and hideHint later find
// the labels by the names given here and use them unchecked, so the names must match in all three
// methods.
void HomeScene::addHintPanel()
{
    const VisibleArea area = VisibleArea::get();
    engine::NineSliceSprite* panel = DialogLayer::createFrame({area.size.width - 64.0f, hintHeight});
    panel->setName("hint_frame");
    panel->setPosition(area.origin.x + area.size.width / 2.0f,
                       area.origin.y + area.size.height - bannerHeight - profileHeight - hintHeight / 2.0f);
    addChild(panel);
    const engine::Size size = panel->contentSize();

    engine::Label* title = createHintLabel("HINT", Global::jpFont, 48.0f);
    title->setName("hint_title");
    // Positions are centres, so half the label's height is added to the distance from the top: a
    // title 60 high in a panel 480 high sits at 480 - 48 - 30 = 402.
    title->setPosition(size.width / 2.0f, size.height - 48.0f - title->contentSize().height / 2.0f);
    panel->addChild(title);
    // The placeholder's height decides where the text is centred, and drawHint changes the words
    // without moving the label. Changing the number of lines here therefore shifts every hint. The
    // line width leaves 72 free on each side.
    engine::Label* text = createHintLabel("Show game tips here.\nIt assumes a maximum of two lines.\n\nend.",
                                          Global::jpFont, 48.0f, size.width - 144.0f);
    text->setName("hint_text");
    text->setPosition(size.width / 2.0f, size.height - 128.0f - text->contentSize().height / 2.0f);
    panel->addChild(text);
    engine::Label* tap = createHintLabel(TextResource::hint_next_hint, Global::enFont, 28.0f);
    tap->setName("hint_tap");
    // Its right edge stands 64 inside the panel's right edge, whatever the length of the
    // translated words.
    tap->setPosition(size.width - tap->contentSize().width / 2.0f - 64.0f, 64.0f);
    panel->addChild(tap);

    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [this, panel](const engine::Touch& touch) {
        // Touches outside the panel are turned down; inside, the handler returns true even when a
        // running change makes it ignore the tap.
        if (!panel->hitTest(touch.location)) {
            return false;
        }
        // While the tagged action is still on the scene a further tap starts nothing, so quick
        // taps do not skip hints.
        if (!findAction(hintChangeTag)) {
            // The first delay equals the fade-out, so drawHint swaps the words when the old ones
            // are invisible. The last delay equals the fade-in and keeps the tag in place until
            // the new hint is fully shown, 0.5 seconds in all.
            engine::Action* change = engine::Sequence::create(
                engine::CallFunc::create([this] { hideHint(0.25f); }), engine::Delay::create(0.25f),
                engine::CallFunc::create([this] { drawHint(0.25f); }), engine::Delay::create(0.25f));
            change->setTag(hintChangeTag);
            run(change);
        }
        return true;
    };
    panel->addListener(listener);
}

// Returns the play button because init places the suspend notice above it.
DialogButton* HomeScene::addButtons()
{
    const VisibleArea area = VisibleArea::get();
    const float w = area.size.width;
    const float h = area.size.height;

    DialogButton* play = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::ENABLED);
    play->setTitleText(TextResource::home_gameplay);
    play->setPosition(area.at(0.5f, 3.0f / 16.0f));
    play->setCallback([](engine::Node*) { replaceWith(GameSelectScene::create()); });
    addChild(play);

    // The position is an offset from the visible area's origin, which is added when the button is
    // placed.
    struct Icon {
        DialogButton::ICON icon;
        const char* caption;
        engine::Vec2 at;
        DialogButton::Callback action;
    };
    // Two rows of three icons and a pair at the bottom. At a width of 1080 the columns stand at
    // 240, 540 and 840, and the exit icon at 1080 - 144 = 936.
    const Icon icons[] = {
        {DialogButton::ICON_OPERATION, TextResource::home_icon_operation, {w * 2.0f / 9.0f, h * 8.5f / 16.0f},
         [this](engine::Node*) { controls_.open(this); }},
        {DialogButton::ICON_SCORE, TextResource::home_icon_score, {w / 2.0f, h * 8.5f / 16.0f},
         [](engine::Node*) { replaceWith(ScoreScene::create()); }},
        {DialogButton::ICON_ACHIEVEMENT, TextResource::home_icon_achievement, {w * 7.0f / 9.0f, h * 8.5f / 16.0f},
         [](engine::Node*) { replaceWith(AchievementScene::create()); }},
        {DialogButton::ICON_HELP, TextResource::home_icon_help, {w * 2.0f / 9.0f, h * 6.0f / 16.0f},
         [](engine::Node*) { replaceWith(HelpScene::create()); }},
        {DialogButton::ICON_INFO, TextResource::home_icon_info, {w / 2.0f, h * 6.0f / 16.0f},
         [this](engine::Node*) { InformationDialog::createDialog(true, this); }},
        {DialogButton::ICON_LANGUAGE, TextResource::home_icon_language, {w * 7.0f / 9.0f, h * 6.0f / 16.0f},
         [](engine::Node*) { switchLanguage(); }},
        {DialogButton::ICON_EXIT, TextResource::home_icon_exit, {w - 0.75f * 192.0f, h * 1.5f / 16.0f},
         [this](engine::Node*) { askShutdown(); }},
        {DialogButton::ICON_SETTINGS, SettingsText::title, {w / 2.0f, h * 1.5f / 16.0f},
         [](engine::Node*) { replaceWith(SettingsScene::create()); }},
    };
    for (const Icon& icon : icons) {
        DialogButton* button = DialogButton::createButton(icon.icon, DialogButton::ENABLED);
        button->setTitleText(icon.caption);
        button->setPosition(area.origin + icon.at);
        button->setCallback(icon.action);
        addChild(button);
        if (icon.icon == DialogButton::ICON_HELP) {
            button->addShortcut(engine::Key::F1);  // the desktop's key for help
        } else if (icon.icon == DialogButton::ICON_LANGUAGE) {
            // Kept for focusLanguageButton, which has to reach this one item after the loop is
            // done.
            languageItem_ = button->item();
        }
    }
    // The speaker mirrors the quit button in the other lower corner.
    if (SoundToggle* sound = SoundToggle::create(true)) {
        sound->setPosition(area.origin + engine::Vec2{0.75f * 192.0f, h * 1.5f / 16.0f});
        addChild(sound);
    }
    return play;
}

// Works only after addButtons has run, as it has when switchLanguage gets its scene back from
// create; before that the pointer is null and nothing happens.
void HomeScene::focusLanguageButton()
{
    if (languageItem_) {
        languageItem_->setFirstFocus(true);
    }
}

// The dialog's callback does the quitting, so opening the question changes nothing by itself.
void HomeScene::askShutdown()
{
    MessageDialog::createDialog(
        [](engine::Node*) {
            engine::Director& director = engine::Director::getInstance();
            director.resume();
            director.end();
        },
        TextResource::shutdownQuestion, nullptr, true, this, MessageDialog::TYPE_YES_NO);
}

// The interstitial opens once the home screen is in: the ads lie above every
// scene, so opened any sooner it would cover the screen being left.
void HomeScene::onEntryTransitionDone()
{
    Scene::onEntryTransitionDone();
    // From here on update may build the controls dialog ahead, which keeps that work out of the
    // transition.
    entered_ = true;
    // Of the screens opened from here, only the help screen opens on a picture of
    // its own, and a large one.
    engine::TextureCache::getInstance().preload(HelpScene::pictures());
    // False after a language switch only; each other way of creating the scene leaves it true.
    if (withInterstitial_) {
        AdvertiseManager::getInstance()->showInterstitialImage();
    }
    chimeNewAchievements();
    // init drew the profile from before the gain; taking the gain here lets the notice, the level
    // dialog and the count-up start when the player can see them.
    PlayerProgress progress = PlayerProgress::Load();
    const PlayerProgress::Gain gain = progress.takeGain();
    if (gain.fromExperience < gain.toExperience) {
        notifyGetExp(gain.toExperience - gain.fromExperience);
    }
    // Checked apart from the experience, since many gains stay within one level and then need no
    // dialog.
    if (gain.fromLevel < gain.toLevel) {
        showLevelUp(gain.fromLevel, gain.toLevel);
    }
    if (gain.fromExperience < gain.toExperience) {
        // Setting the target above the shown value is what starts the count-up in update. The step
        // is a whole number of at least 1: a gain of 600 moves by 5 for 120 frames, 250 by 2 for
        // 125 frames, and 50 by 1 for 50 frames.
        const std::uint32_t gained = gain.toExperience - gain.fromExperience;
        targetExp_ = gain.toExperience;
        shownExp_ = gain.fromExperience;
        step_ = gained < countUpFrames ? 1 : gained / countUpFrames;
    }
}

void HomeScene::onExit()
{
    // Lets go of the controls dialog built ahead before the base class leaves the scene.
    controls_.drop();
    Scene::onExit();
}

// Looks at the scene's direct children only; a modal node deeper down would not be noticed.
bool HomeScene::dialogOpen() const
{
    return std::any_of(children().begin(), children().end(),
                       [](const engine::Node* child) { return child->isModal(); });
}

void HomeScene::update(float)
{
    // An open dialog holds back only this preparation. The count-up below goes on, also behind the
    // level-up dialog.
    if (entered_ && !dialogOpen()) {
        controls_.prepare();
    }
    // Both values start at 0, so nothing is counted until a gain sets them, and nothing more once
    // the target is reached.
    if (shownExp_ >= targetExp_) {
        return;
    }
    // The min makes the last step land on the target: 998 with a step of 5 and a target of 1000
    // becomes 1000, not 1003.
    shownExp_ = std::min(shownExp_ + step_, targetExp_);
    // The frame count is raised before the test, so the sound comes on the first frame and then on
    // the 7th, the 13th and so on.
    if (++countUpFrame_ % tickFrames == 1) {
        engine::Audio::getInstance().playEffect(SoundResource::expTick);
    }
    // Level and span are worked out anew from the shown experience, so the bar empties and the
    // level rises by itself when the count passes a level's end.
    const PlayerProgress::Bar bar = PlayerProgress::barFor(shownExp_);
    drawUserProfile(bar.level, bar.within, bar.span);
}

// Makes the panel with blank texts and an empty bar; drawUserProfile calls it when the panel is
// not there yet and fills in the values right after. The child names are the link between the two
// methods.
engine::Node* HomeScene::buildUserProfile()
{
    const VisibleArea area = VisibleArea::get();
    engine::Node* frame = DialogLayer::createFrame({area.size.width, profileHeight});
    frame->setName("profile_frame");
    // Directly below the banner strip, with its centre 168.75 + 88 = 256.75 under the top edge.
    // notifyGetExp uses the same place.
    frame->setPosition(area.origin.x + area.size.width / 2.0f,
                       area.origin.y + area.size.height - bannerHeight - profileHeight / 2.0f);
    addChild(frame);
    const engine::Size size = frame->contentSize();

    engine::Label* levelLabel = createBrownLabel("Lv.", Global::enFont, 32.0f);
    levelLabel->setName("profile_level_label");
    levelLabel->setPosition(margin + levelLabel->contentSize().width / 2.0f, size.height / 2.0f - 8.0f);
    frame->addChild(levelLabel);
    engine::Label* levelText = createBrownLabel(" ", Global::enFont, 64.0f);
    levelText->setName("profile_level");
    // A fixed centre, so a level going from one digit to two grows to both sides without moving
    // the other parts.
    levelText->setPosition(184.0f, size.height / 2.0f);
    frame->addChild(levelText);

    engine::Sprite* barFrame = Utils::createRectangle(barWidth, barHeight, {102, 51, 0}, 192);
    barFrame->setName("profile_bar_frame");
    barFrame->setPosition(size.width / 2.0f, size.height / 2.0f);
    frame->addChild(barFrame);
    // The dark track inside the frame. The coloured bar is its child, so the bar's full width is
    // the track's 464 and not the frame's 480.
    engine::Sprite* back = Utils::createRectangle(barWidth - 2.0f * barInset, barHeight - 2.0f * barInset,
                                                  engine::Rgb::Black, 64);
    back->setName("profile_bar_back");
    back->setPosition(barWidth / 2.0f, barHeight / 2.0f);
    barFrame->addChild(back);
    engine::Sprite* front = engine::Sprite::create();
    front->setName("profile_bar_front");
    front->setColor({255, 127, 0});
    // Anchored at the middle of its left edge, so a wider rectangle grows to the right while the
    // left end stays put.
    front->setAnchor({0.0f, 0.5f});
    front->setPosition(0.0f, back->contentSize().height / 2.0f);
    back->addChild(front);

    // Gets no position here: its width is unknown until drawUserProfile sets the text.
    engine::Label* progress = createBrownLabel(" ", Global::ttFont, 36.0f);
    progress->setName("profile_progress_label");
    frame->addChild(progress);
    return frame;
}

// Safe to call on every frame: only the first call builds nodes, later ones change texts and the
// bar's width.
void HomeScene::drawUserProfile(const std::uint32_t level, const std::uint32_t within, const std::uint32_t span)
{
    engine::Node* frame = findChild("profile_frame");
    if (!frame) {
        frame = buildUserProfile();
    }

    char text[32];
    // Levels above 100 are shown as 100. The buffer also holds the longest progress text, two
    // ten-digit numbers with " / " between them, which is 23 characters.
    std::snprintf(text, sizeof text, "%u", std::min(level, maxShownLevel));
    frame->findChild<engine::Label>("profile_level")->setText(text);

    engine::Node* back = frame->findChild("profile_bar_frame")->findChild("profile_bar_back");
    const engine::Size backSize = back->contentSize();
    // The end of the table has no span: the bar stays full.
    const std::uint32_t percent =
        (span == 0 || span < within) ? 100 : static_cast<std::uint32_t>(std::uint64_t{within} * 100 / span);
    // The width follows whole percents, rounded down: 50 of 200 is 25 percent and makes the bar
    // 116 of 464 wide. The product was taken in 64 bits, so a large value times 100 does not
    // overflow.
    back->findChild<engine::Sprite>("profile_bar_front")
        ->setTextureRect({0.0f, 0.0f, backSize.width * static_cast<float>(percent) / 100.0f, backSize.height});

    // Without a span there is no goal to show, so the experience stands alone.
    if (span == 0) {
        std::snprintf(text, sizeof text, "%u", within);
    } else {
        std::snprintf(text, sizeof text, "%u / %u", within, span);
    }
    engine::Label* progress = frame->findChild<engine::Label>("profile_progress_label");
    progress->setText(text);
    // Right-aligned to the frame, so it is placed again whenever its text changes.
    const engine::Size size = frame->contentSize();
    progress->setPosition(size.width - margin - progress->contentSize().width / 2.0f, size.height / 2.0f);
}

// Puts the next tip into the existing labels and fades them in. It expects the old words to be
// invisible already, on a change through hideHint.
void HomeScene::drawHint(const float fadeTime)
{
    engine::Node* panel = findChild("hint_frame");
    const TipsResource::Tip tip = TipsResource::get();
    engine::Label* title = panel->findChild<engine::Label>("hint_title");
    engine::Label* text = panel->findChild<engine::Label>("hint_text");
    title->setText(std::string(TextResource::hint_openBrackets) + tip.first + TextResource::hint_closeBrackets.get());
    text->setText(tip.second);
    // Opacity goes to 0 first, so the fade starts from nothing on the very first hint too, where
    // no hideHint came before.
    for (engine::Node* label : {static_cast<engine::Node*>(title), static_cast<engine::Node*>(text)}) {
        label->setOpacity(0);
        label->run(engine::FadeIn::create(fadeTime));
    }

    engine::Node* tap = panel->findChild("hint_tap");
    // The blinking from the hint before may still be running and would work against the new
    // sequence on the same opacity.
    tap->stopAllActions();
    tap->setOpacity(0);
    // With a fade of 0.25 the tap line first appears after 2.25 seconds. It then blinks 28 times
    // at 1.5 seconds each, 42 seconds in all, and stays hidden until the next hint.
    tap->run(engine::Sequence::create(
        engine::Delay::create(fadeTime), engine::Delay::create(2.0f),
        engine::Repeat::create(engine::Sequence::create(engine::FadeIn::create(0.75f), engine::FadeOut::create(0.75f)),
                               28)));
}

// Only fades the labels out; they stay in the panel for drawHint to fill again.
void HomeScene::hideHint(const float fadeTime)
{
    engine::Node* panel = findChild("hint_frame");
    panel->findChild("hint_title")->run(engine::FadeOut::create(fadeTime));
    panel->findChild("hint_text")->run(engine::FadeOut::create(fadeTime));
    engine::Node* tap = panel->findChild("hint_tap");
    // Stops the blinking first, or its next fade-in could bring the line back during the fade-out.
    tap->stopAllActions();
    tap->run(engine::FadeOut::create(fadeTime));
}

void HomeScene::notifyGetExp(const std::uint32_t amount)
{
    // The name marks a notice as still showing. Until it has removed itself, another call returns
    // without adding a second one on top.
    if (findChild("notify_exp")) {
        return;
    }
    const VisibleArea area = VisibleArea::get();
    char text[32];
    std::snprintf(text, sizeof text, "Exp +%u", amount);
    engine::Label* notice = engine::Label::create(text, Global::enFont, 64.0f);
    notice->setName("notify_exp");
    notice->setOutline({0, 0, 0, 96}, 8.0f);
    notice->setPosition(area.origin.x + area.size.width / 2.0f,
                        area.origin.y + area.size.height - bannerHeight - profileHeight / 2.0f);
    notice->setOpacity(0);
    // The inner sequence lasts 0.25 + 1 + 0.25 + 0.5 = 2 seconds, as long as the drift to the
    // right beside it. Removing the node at the end also frees the name for the next notice.
    notice->run(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(2.0f, {32.0f, 0.0f}),
                              engine::Sequence::create(engine::FadeIn::create(0.25f), engine::Delay::create(1.0f),
                                                       engine::FadeOut::create(0.25f), engine::Delay::create(0.5f))),
        engine::RemoveSelf::create()));
    addChild(notice);
}

// Opens a dialog with both levels and a picture of three chevrons that light up in turn.
void HomeScene::showLevelUp(const std::uint32_t from, const std::uint32_t to)
{
    engine::Node* picture = engine::Node::create();
    picture->setContentSize({240.0f, 240.0f});
    // The chevrons are cut out 120 wide and drawn at half size, so at 24 apart each one overlaps
    // the next.
    const float xs[] = {100.0f, 124.0f, 148.0f};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* chevron = engine::Sprite::create("chip.webp", {120.0f, 0.0f, 120.0f, 120.0f});
        // Without the picture file the chevrons are left out, and the dialog still opens with its
        // text.
        if (!chevron) {
            continue;
        }
        chevron->setColor({102, 51, 0});
        chevron->setScale(0.5f);
        chevron->setPosition(xs[i], 76.0f);
        // The start delays of 0.25, 0.5 and 0.75 seconds make the fading run from left to right.
        // Each chevron fades out and in twice and then stays visible.
        chevron->run(engine::Sequence::create(
            engine::Delay::create(static_cast<float>(i + 1) * 0.25f), engine::FadeOut::create(0.5f),
            engine::FadeIn::create(0.5f), engine::Delay::create(1.0f), engine::FadeOut::create(0.5f),
            engine::FadeIn::create(0.5f)));
        picture->addChild(chevron);
    }
    char message[128];
    std::snprintf(message, sizeof message, "%s\n%u        %u", TextResource::levelup.get(), from, to);
    engine::Audio::getInstance().playEffect(SoundResource::rankUp);
    MessageDialog::createDialog(message, picture, true, this, MessageDialog::TYPE_OK);
}

// Needs nothing from a scene, which is why it can be static; the caller places the node and adds
// it.
engine::Node* HomeScene::createSuspendNotifySprite()
{
    engine::Node* notice = engine::Node::create();
    engine::Sprite* icon = engine::Sprite::create("icon.webp", {576.0f, 192.0f, 192.0f, 192.0f});
    // The label's place does not depend on the icon, so a missing picture leaves a gap on the left
    // and nothing else changes.
    if (icon) {
        icon->setScale(0.5f);
        icon->setPosition(36.0f, 32.0f);
        icon->run(createRosePulse());
        notice->addChild(icon);
    }
    engine::Label* label = engine::Label::create(TextResource::home_suspend_game, Global::jpFont, 48.0f);
    // A deep rose outline, so the white and pale rose letters read on the light
    // grey screens as on the orange buttons.
    label->setOutline({153, 51, 76, 255}, 4.0f);
    label->setPosition(72.0f + label->contentSize().width / 2.0f, 32.0f);
    label->run(createRosePulse());
    notice->addChild(label);
    // Set last, because the width depends on the label: 72 for the icon, the text, and 8 at the
    // end, so a text 400 wide gives 480. init relies on the height of 64 when it keeps the notice
    // off the play button.
    notice->setContentSize({72.0f + label->contentSize().width + 8.0f, 64.0f});
    return notice;
}

// The back key closes an open message dialog and does nothing otherwise; it does not quit, which
// is left to the exit icon.
void HomeScene::onKeyReleased(const engine::Key key)
{
    if (!engine::isBackKey(key)) {
        return;
    }
    if (MessageDialog* dialog = MessageDialog::getDialog(this)) {
        dialog->closeDialog();
    }
}

std::vector<std::string> HomeScene::pictures()
{
    return Utils::joined({DialogLayer::pictures(), DialogButton::pictures()});
}
