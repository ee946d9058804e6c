/*
 * Puts together the daily challenge screen and leads from it into a game, to an exported replay or
 * back to the game selection. init() first works out the day, the records and whether a game of
 * today is still in play, because the parts added after that read those members. The month on view
 * is held in year_ and month_, and showMonth() alone replaces the calendar and sets which arrows
 * are visible. Parts find one another by node name, so a name changed in one place must be changed
 * wherever it is looked up. Starting a game and leaving both replace the scene with a fade.
 */
#include "screens/DailyScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "condition/DailyCondition.h"
#include "condition/GlobalControlData.h"
#include "platform/host/Director.h"
#include "platform/input/Key.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextureCache.h"
#include "play/GameMainScene.h"
#include "records/DailyClock.h"
#include "records/DailyReplays.h"
#include "records/DailySuspend.h"
#include "records/GameSetting.h"
#include "rules/CalendarDay.h"
#include "rules/Global.h"
#include "screens/DailyCalendar.h"
#include "screens/GameSelectScene.h"
#include "screens/HomeScene.h"
#include "ui/DailyText.h"
#include "ui/DialogButton.h"
#include "ui/DialogLayer.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenBackground.h"
#include "ui/TextResource.h"
#include "ui/Utils.h"
#include "ui/VisibleArea.h"

namespace {

constexpr float summaryHeight = 250.0f;
constexpr float calendarHeight = 700.0f;
constexpr float sceneFade = 0.5f;
// The calendar is built again for every month; below the month arrows and the
// dialogs, which are added before and after it, it keeps its place in the drawing.
constexpr int backgroundZ = -2;
constexpr int calendarZ = -1;
const engine::Rgba brown{102, 51, 0, 255};
const engine::Rgba warmOutline{204, 102, 0, 96};

// Places things by a share of the visible width and by sixteenths of its height from the bottom:
// 3.0 on an area 1920 high is 3 / 16 * 1920 = 360 up.
engine::Vec2 at(const float widthShare, const float sixteenths)
{
    return VisibleArea::get().at(widthShare, sixteenths / 16.0f);
}

engine::Label* addPanelLabel(engine::Node& panel, const std::string& text, const char* font, const float size,
                             const engine::Vec2& position)
{
    engine::Label* label = engine::Label::create(text, font, size);
    if (label != nullptr) {
        label->setTextColor(brown);
        label->setOutline(warmOutline, 3.0f);
        label->setPosition(position);
        panel.addChild(label);
    }
    return label;
}

// Both wordings are handed the number, and snprintf cuts the result to 31 characters, so a longer
// translation would lose its end.
std::string streakText(const int days)
{
    char text[32];
    std::snprintf(text, sizeof text, days == 1 ? DailyText::streakOneDay : DailyText::streakDays, days);
    return text;
}

std::string attemptsText(const std::uint32_t attempts)
{
    if (attempts == 1) {
        return DailyText::oneAttempt;
    }
    char text[64];
    // The count is capped at 999,999 before the cast to a signed number, which also keeps its text
    // short for the buffer.
    std::snprintf(text, sizeof text, DailyText::attempts,
                  Utils::formatNumber(static_cast<std::int32_t>(std::min<std::uint32_t>(attempts, 999999u))).c_str());
    return text;
}

// Numbers the months in one unbroken row, so that they can be compared and stepped across a year's
// end. December 2024 is 2024 * 12 + 11 = 24299 and January 2025 is 24300; dividing by 12 gives the
// year back, and the remainder plus 1 the month.
int monthIndex(const int year, const int month)
{
    return year * 12 + month - 1;
}

// A path under the home folder is said the short way, as a file manager says it.
std::string shownPath(const std::string& path)
{
    const char* home = std::getenv("HOME");
    // The closing slash makes the match end at a whole folder name: with /home/user as home,
    // /home/user/a becomes ~/a, while /home/user2/a is left as it is. Without HOME the path is
    // shown in full.
    const std::string prefix = home != nullptr ? std::string(home) + "/" : std::string();
    return !prefix.empty() && path.compare(0, prefix.size(), prefix) == 0 ? "~/" + path.substr(prefix.size()) : path;
}

void leave()
{
    engine::Director::getInstance().replaceSceneWithFade(GameSelectScene::create(), sceneFade);
}

void startDailyGame(const std::int32_t day, const bool resume)
{
    // The day is set before condition() is called for the start data, and it is the day handed in,
    // not one read from the clock at this moment.
    DailyCondition::day = day;
    const GameMainScene::Start start{DailyCondition::condition(), resume, GameSetting::operationMode};
    engine::Director::getInstance().replaceSceneWithFade(GameMainScene::create(start), sceneFade);
}

} // namespace

DailyScene* DailyScene::create()
{
    return engine::create<DailyScene>();
}

bool DailyScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    const CalendarDay today = DailyClock::today();
    today_ = today.number();
    records_ = DailyRecords::Load();
    // A daily game left in play on an earlier day is over with its day.
    std::int32_t suspendedDay = DailyCondition::NoDay;
    // A snapshot of today only sets the flag that addPlayButton() and play() go by. One of another
    // day is removed together with its replay in progress, so that neither half is left behind
    // without the other.
    if (DailySuspend::LoadDay(suspendedDay)) {
        todayInPlay_ = suspendedDay == today_;
        if (!todayInPlay_) {
            DailySuspend::Remove();
            DailyReplays::dropInProgress();
        }
    }
    if (engine::Node* background = ScreenBackground::create({204, 204, 204})) {
        addChild(background, backgroundZ);
    }
    addHeading();
    addSummary();
    // The month must be set before addMonthArrows(), which ends by showing it.
    year_ = today.year();
    month_ = today.month();
    addMonthArrows();
    addPlayButton();
    addBackIcon();
    addExportIcon();
    return true;
}

// Today's best game as a file of its own, to send to a friend; the icon mirrors the
// back icon and is greyed until today has a finished game.
void DailyScene::addExportIcon()
{
    std::error_code error;
    // The error code form does not throw: a missing or unreadable file just counts as no replay,
    // and the icon is disabled. The test is made once, while the screen is built.
    const bool kept = std::filesystem::is_regular_file(DailyReplays::bestPath(today_), error);
    DialogButton* button =
        DialogButton::createButton(DialogButton::ICON_EXPORT, kept ? DialogButton::ENABLED : DialogButton::DISABLED);
    button->setName("daily_export");
    button->setTitleText(DailyText::exportReplay);
    const VisibleArea area = VisibleArea::get();
    // The centre lies three quarters of the button's width in from the edge, which leaves a
    // quarter of its width as margin.
    button->setPosition(area.origin.x + area.size.width - 0.75f * button->contentSize().width, at(0.0f, 1.5f).y);
    button->setCallback([this](engine::Node*) { exportReplay(); });
    addChild(button);
}

void DailyScene::exportReplay()
{
    // An empty path means that the export failed; the dialog then says so and gets no path beneath
    // it.
    const std::string path = DailyReplays::exportTo(today_, DailyReplays::exportFolder());
    MessageDialog* dialog = MessageDialog::createDialog(path.empty() ? DailyText::replayNotSaved : DailyText::replaySaved,
                                                        nullptr, true, this, MessageDialog::TYPE_OK);
    if (dialog != nullptr && !path.empty()) {
        dialog->addDetail(shownPath(path));
    }
}

// Back (the icon or the back key) leads to the game selection it came from; the back
// key closes the resume question first.
void DailyScene::addBackIcon()
{
    DialogButton* back = DialogButton::createButton(DialogButton::ICON_BACK, DialogButton::ENABLED);
    back->setTitleText(TextResource::back);
    const VisibleArea area = VisibleArea::get();
    back->setPosition(area.origin.x + 0.75f * back->contentSize().width, at(0.0f, 1.5f).y);
    back->setCallback([](engine::Node*) { leave(); });
    addChild(back);

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onReleased = [this](const engine::Key key) {
        if (!engine::isBackKey(key)) {
            return;
        }
        // Any message dialog open on this scene takes the key, the export message included. The
        // return keeps the same key release from also leaving the screen.
        if (MessageDialog* dialog = MessageDialog::getDialog(this)) {
            dialog->closeDialog();
            return;
        }
        leave();
    };
    addListener(keys);
}

void DailyScene::addHeading()
{
    engine::Label* title = engine::Label::create(DailyText::title, Global::lgFont, 72.0f);
    title->setOutline({0, 0, 0, 96}, 8.0f);
    title->setPosition(at(0.5f, 14.0f));
    addChild(title);

    const std::string date = DailyText::longDate(DailyClock::today()) + "  " + DailyText::utc.get();
    engine::Label* label = engine::Label::create(date, Global::jpFont, 44.0f);
    label->setName("daily_date");
    label->setOutline({0, 0, 0, 96}, 6.0f);
    label->setPosition(at(0.5f, 13.05f));
    addChild(label);
}

void DailyScene::addSummary()
{
    const VisibleArea area = VisibleArea::get();
    engine::NineSliceSprite* panel = DialogLayer::createFrame({area.size.width - 64.0f, summaryHeight});
    panel->setName("daily_summary");
    panel->setPosition(at(0.5f, 11.55f));
    addChild(panel);
    const engine::Size size = panel->contentSize();
    // The two columns are centred on the quarters of the panel, each drawn 16 towards the middle:
    // 270 and 746 on a panel 1016 wide.
    const float left = size.width / 4.0f + 16.0f;
    const float right = size.width * 3.0f / 4.0f - 16.0f;

    const DailyRecords::Day* played = records_.find(today_);
    addPanelLabel(*panel, DailyText::todayBest, Global::jpFont, 40.0f, {left, size.height - 62.0f});
    if (played != nullptr) {
        // Points are unsigned and the formatter is given a signed number, so they are capped at
        // the largest signed value; beyond it the cast could turn them negative.
        addPanelLabel(*panel, Utils::formatNumber(static_cast<std::int32_t>(std::min<std::uint32_t>(played->points, 2147483647u))),
                      Global::enFont, 72.0f, {left, size.height / 2.0f - 4.0f})
            ->setName("daily_best");
        addPanelLabel(*panel, attemptsText(played->attempts), Global::jpFont, 30.0f, {left, 52.0f});
    } else {
        // It bears the same name as the points label, so a lookup of "daily_best" finds the label
        // whether or not today was played.
        addPanelLabel(*panel, DailyText::notPlayed, Global::jpFont, 40.0f, {left, size.height / 2.0f - 24.0f})
            ->setName("daily_best");
    }
    addPanelLabel(*panel, DailyText::streak, Global::jpFont, 40.0f, {right, size.height - 62.0f});
    addPanelLabel(*panel, streakText(records_.streak(today_)), Global::enFont, 72.0f,
                  {right, size.height / 2.0f - 4.0f})
        ->setName("daily_streak");
}

void DailyScene::showMonth(const int year, const int month)
{
    // The old calendar goes before the new one is added, as both bear the same name and a lookup
    // should meet just one. The first call finds none.
    if (engine::Node* old = findChild("daily_calendar")) {
        old->removeFromParent();
    }
    year_ = year;
    month_ = month;
    const VisibleArea area = VisibleArea::get();
    engine::Node* calendar =
        DailyCalendar::create({area.size.width - 64.0f, calendarHeight}, year, month, records_, today_);
    // This place and the panel's width are worked out again in addMonthArrows(); change them
    // together, or the arrows drift away from the month's name.
    calendar->setPosition(at(0.5f, 7.55f));
    addChild(calendar, calendarZ);
    // An arrow disappears at its end of the range. The arrows are looked up by name, so they have
    // to be added before the first call for their state to be right from the start.
    if (engine::Node* previous = findChild("daily_previous")) {
        previous->setVisible(monthIndex(year_, month_) > firstMonth());
    }
    if (engine::Node* next = findChild("daily_next")) {
        next->setVisible(monthIndex(year_, month_) < lastMonth());
    }
}

int DailyScene::firstMonth() const
{
    // Takes the front record as the earliest, which relies on the days being in ascending order.
    // The smaller of it and today is used, so a record dated after today cannot move the first
    // month past the current one.
    const std::int32_t first = records_.days().empty() ? today_ : std::min(records_.days().front().number, today_);
    const CalendarDay day = CalendarDay::fromNumber(first).value_or(CalendarDay{});
    return monthIndex(day.year(), day.month());
}

int DailyScene::lastMonth() const
{
    const CalendarDay day = CalendarDay::fromNumber(today_).value_or(CalendarDay{});
    return monthIndex(day.year(), day.month());
}

void DailyScene::showPreviousMonth()
{
    const int index = monthIndex(year_, month_);
    // The range is checked here as well as in showMonth(), so a call at the first month does
    // nothing. From January 2025, 24300 - 1 = 24299 gives 2024 and 11 + 1 = 12, December.
    if (index > firstMonth()) {
        showMonth((index - 1) / 12, (index - 1) % 12 + 1);
    }
}

void DailyScene::showNextMonth()
{
    const int index = monthIndex(year_, month_);
    // The month of today is the last to be shown. From December 2024, 24299 + 1 = 24300 gives 2025
    // and 0 + 1 = 1, January.
    if (index < lastMonth()) {
        showMonth((index + 1) / 12, (index + 1) % 12 + 1);
    }
}

// The arrows sit either side of the month's name on the calendar, and ← → turn
// the months from anywhere on the screen.
void DailyScene::addMonthArrows()
{
    const VisibleArea area = VisibleArea::get();
    const engine::Vec2 centre = at(0.5f, 7.55f);
    // Climbs from the calendar's centre to its top edge and down again by the heading's drop: 350
    // - 72 = 278 above the centre, level with the month's name.
    const float y = centre.y + calendarHeight / 2.0f - DailyCalendar::headingDrop;
    const float reach = (area.size.width - 64.0f) / 2.0f - 96.0f;
    const struct {
        DialogButton::ICON icon;
        const char* name;
        float side;
        engine::Key key;
        void (DailyScene::*turn)();
    } arrows[] = {
        {DialogButton::ICON_PREVIOUS, "daily_previous", -1.0f, engine::Key::Left, &DailyScene::showPreviousMonth},
        {DialogButton::ICON_NEXT, "daily_next", 1.0f, engine::Key::Right, &DailyScene::showNextMonth},
    };
    for (const auto& arrow : arrows) {
        DialogButton* button = DialogButton::createButton(arrow.icon, DialogButton::ENABLED);
        button->setName(arrow.name);
        button->setScale(0.5f);
        button->setPosition(centre.x + arrow.side * reach, y);
        // The method pointer is copied into the callback, because the table of arrows is gone once
        // this function returns, while the buttons live on.
        button->setCallback([this, turn = arrow.turn](engine::Node*) { (this->*turn)(); });
        button->addShortcut(arrow.key);
        addChild(button);
    }
    // Comes last, since showMonth() sets the visibility of the two arrows just added.
    showMonth(year_, month_);
}

void DailyScene::addPlayButton()
{
    DialogButton* button = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::ENABLED);
    button->setName("daily_play");
    button->setTitleText(records_.find(today_) != nullptr ? DailyText::playAgain : DailyText::play);
    button->setPosition(at(0.5f, 3.0f));
    button->setCallback([this](engine::Node*) { play(); });
    addChild(button);
    if (todayInPlay_) {
        engine::Node* notice = HomeScene::createSuspendNotifySprite();
        notice->setAnchor({0.5f, 0.5f});
        notice->setPosition(at(0.5f, 4.35f));
        addChild(notice);
    }
}

// Today's game left in play can be resumed; declined, a new game starts, and the
// snapshot goes when that game is paused or ends.
void DailyScene::play()
{
    // The callbacks hold a copy of the day and not the scene, so either answer starts the game of
    // the day this screen was built for.
    const std::int32_t day = today_;
    if (!todayInPlay_) {
        startDailyGame(day, false);
        return;
    }
    MessageDialog::createDialog([day](engine::Node*) { startDailyGame(day, true); },
                                [day](engine::Node*) { startDailyGame(day, false); }, TextResource::home_resume_game,
                                nullptr, true, this, MessageDialog::TYPE_YES_NO);
}

// The game's pictures are read from here on, as the game selection does.
void DailyScene::onEntryTransitionDone()
{
    Scene::onEntryTransitionDone();
    // Done after the fade-in and not in init(), so building the screen does not wait for these
    // pictures.
    engine::TextureCache::getInstance().preload(GameMainScene::pictures());
}
