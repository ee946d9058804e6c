/*
 * Holds the captions as pairs of a Japanese and an English text, and writes dates out of such
 * pairs. The date methods ask for the current language at each call and format into a local
 * buffer, which is returned as a string of its own. The name tables are indexed from zero, so a
 * month, counted from 1, is shifted down by one.
 */
#include "ui/DailyText.h"

#include <cstdio>

const Text DailyText::title{"デイリーチャレンジ", "Daily Challenge"};
const Text DailyText::homeIcon{"デイリー", "Daily"};
const Text DailyText::todayBest{"今日のベスト", "Today's best"};
const Text DailyText::notPlayed{"まだ挑戦していません", "Not played yet"};
const Text DailyText::streak{"連続プレイ", "Streak"};
const Text DailyText::streakOneDay{"%d日", "%d day"};
const Text DailyText::streakDays{"%d日", "%d days"};
const Text DailyText::attempts{"挑戦 %s回", "%s attempts"};
const Text DailyText::oneAttempt{"挑戦 1回", "1 attempt"};
const Text DailyText::play{"今日の挑戦", "Play Today"};
const Text DailyText::playAgain{"もう一度挑戦", "Play Again"};
const Text DailyText::utc{"UTC", "UTC"};
const Text DailyText::exportReplay{"保存", "Save Replay"};
const Text DailyText::replaySaved{"リプレイを保存しました", "Replay saved"};
const Text DailyText::replayNotSaved{"リプレイを保存できませんでした", "The replay could not be saved"};

namespace {

const Text weekdayNames[] = {
    {"日", "Sunday"},   {"月", "Monday"}, {"火", "Tuesday"}, {"水", "Wednesday"},
    {"木", "Thursday"}, {"金", "Friday"}, {"土", "Saturday"},
};
const Text weekdayInitials[] = {
    {"日", "Su"}, {"月", "Mo"}, {"火", "Tu"}, {"水", "We"}, {"木", "Th"}, {"金", "Fr"}, {"土", "Sa"},
};
const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

} // namespace

std::string DailyText::longDate(const CalendarDay& day)
{
    // "Wednesday, 30 September 2027" takes 28 bytes; the Japanese form, at three bytes a character
    // in UTF-8, is no longer.
    char text[64];
    if (Language::current() == Language::JA) {
        std::snprintf(text, sizeof text, "%d年%d月%d日（%s）", day.year(), day.month(), day.day(),
                      weekdayNames[day.weekday()].get());
    } else {
        std::snprintf(text, sizeof text, "%s, %d %s %d", weekdayNames[day.weekday()].get(), day.day(),
                      monthNames[day.month() - 1], day.year());
    }
    return text;
}

std::string DailyText::month(const int year, const int month)
{
    char text[48];
    if (Language::current() == Language::JA) {
        std::snprintf(text, sizeof text, "%d年%d月", year, month);
    } else {
        // Month 13 wraps to January while the year stays as given. The month must be at least 1,
        // since 0 would give index -1.
        std::snprintf(text, sizeof text, "%s %d", monthNames[(month - 1) % 12], year);
    }
    return text;
}

const char* DailyText::weekdayInitial(const int weekday)
{
    // 7 wraps to Sunday; a negative weekday would give a negative index.
    return weekdayInitials[weekday % 7];
}
