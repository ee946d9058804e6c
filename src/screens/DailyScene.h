#pragma once

#include <cstdint>

#include "platform/scene/Scene.h"
#include "records/DailyRecords.h"

// The daily challenge, reached from the game selection's first menu: today's date
// (UTC), today's best and the streak of days played, a calendar of the months played
// with each day's best, and the button that starts today's game (or resumes today's
// game left in play), and the icon that saves today's best replay as a file named
// after the date. Records are read once as the screen is built, so a daily game's
// result comes back to a new one; ← and → turn the calendar's months; back leads to
// the game selection.
class DailyScene : public engine::Scene {
public:
    static DailyScene* create();
    void onEntryTransitionDone() override;

    // The month the calendar shows, and the months it can turn to: from the first
    // month played up to today's.
    int shownYear() const { return year_; }
    int shownMonth() const { return month_; }
    void showPreviousMonth();
    void showNextMonth();

protected:
    DailyScene() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void addHeading();
    void addSummary();
    void addMonthArrows();
    void addPlayButton();
    void addBackIcon();
    void addExportIcon();
    void exportReplay();
    void showMonth(int year, int month);
    int firstMonth() const;
    int lastMonth() const;
    void play();

    DailyRecords records_;
    std::int32_t today_ = 0;
    bool todayInPlay_ = false;  // today's daily game was left in play
    int year_ = 0;
    int month_ = 0;
};
