/*
 * Builds one month of days as a tree of nodes and keeps nothing between calls, so another month
 * means another call. create() puts up the heading and the weekday row, then walks the days of the
 * month, turning each into a slot in a grid seven wide. createCell() chooses a cell's look from
 * that day's record, if there is one, and from whether the day lies before, on or after today.
 * Heights are given as drops from the panel's top and subtracted from its height, since y grows
 * upwards. The finished panel has no parent yet; the caller places and adds it.
 */
#include "screens/DailyCalendar.h"

#include <algorithm>
#include <string>

#include "platform/draw/Label.h"
#include "platform/scene/Node.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "records/DailyRecords.h"
#include "rules/CalendarDay.h"
#include "rules/Global.h"
#include "ui/DailyText.h"
#include "ui/DialogLayer.h"
#include "ui/Utils.h"

namespace {

constexpr int weekColumns = 7;
// Pitches run from centre to centre, so cells of 126 by 72 leave gaps of 8 both ways. Seven
// columns take 938 units, which the panel's width has to hold.
constexpr float columnPitch = 134.0f;
constexpr float rowPitch = 80.0f;
constexpr float cellWidth = 126.0f;
constexpr float cellHeight = 72.0f;
constexpr float weekdayDrop = 150.0f;
// A month can spread over six rows: the last is centred 226 + 5 * 80 = 626 below the top and ends
// at 662, so a much lower panel would cut it off.
constexpr float firstRowDrop = 226.0f;
constexpr float frameLine = 4.0f;

const engine::Rgba brown{102, 51, 0, 255};
const engine::Rgb playedFill{255, 178, 102};
const engine::Rgb todayFill{255, 236, 204};
constexpr std::uint8_t pastOpacity = 176;
constexpr std::uint8_t futureOpacity = 72;

engine::Label* addLabel(engine::Node& parent, const std::string& text, const char* font, const float size,
                        const engine::Vec2& at)
{
    engine::Label* label = engine::Label::create(text, font, size);
    if (label != nullptr) {
        label->setTextColor(brown);
        label->setPosition(at);
        parent.addChild(label);
    }
    return label;
}

// A frame of four thin bars around a cell, for today.
void addOutline(engine::Node& cell)
{
    const engine::Size size = cell.contentSize();
    const engine::Rgb color{102, 51, 0};
    // Each bar is placed by its centre, half its thickness in from the edge, which keeps the frame
    // within the cell and off its neighbours.
    const struct {
        float width, height, x, y;
    } bars[] = {
        {size.width, frameLine, size.width / 2.0f, frameLine / 2.0f},
        {size.width, frameLine, size.width / 2.0f, size.height - frameLine / 2.0f},
        {frameLine, size.height, frameLine / 2.0f, size.height / 2.0f},
        {frameLine, size.height, size.width - frameLine / 2.0f, size.height / 2.0f},
    };
    for (const auto& bar : bars) {
        engine::Sprite* line = Utils::createRectangle(bar.width, bar.height, color);
        line->setPosition(bar.x, bar.y);
        cell.addChild(line);
    }
}

// Points beyond what a cell can hold are shown as the largest number it can.
std::string bestText(const std::uint32_t points)
{
    return Utils::formatNumber(static_cast<std::int32_t>(std::min<std::uint32_t>(points, 99999999u)));
}

// A record outweighs today in the choice of fill, so today once played has the played fill and
// still gets its outline. Null for played means the day has no record.
engine::Node* createCell(const CalendarDay& day, const DailyRecords::Day* played, const std::int32_t today)
{
    const std::int32_t number = day.number();
    engine::Node* cell = nullptr;
    if (played != nullptr) {
        cell = Utils::createRectangle(cellWidth, cellHeight, playedFill);
    } else if (number == today) {
        cell = Utils::createRectangle(cellWidth, cellHeight, todayFill);
    } else {
        // A bare node has no size of its own; it is given the cell's so that the label and the
        // layout work as in the filled cells.
        cell = engine::Node::create();
        cell->setContentSize({cellWidth, cellHeight});
    }
    cell->setName("day_" + std::to_string(day.day()));
    const float middle = cellWidth / 2.0f;
    engine::Label* date =
        addLabel(*cell, std::to_string(day.day()), Global::enFont, 30.0f, {middle, played ? 50.0f : cellHeight / 2.0f});
    if (played == nullptr && number != today) {
        date->setOpacity(number < today ? pastOpacity : futureOpacity);
    }
    if (played != nullptr) {
        engine::Label* best = addLabel(*cell, bestText(played->points), Global::ttFont, 22.0f, {middle, 17.0f});
        best->setName("day_best");
    }
    if (number == today) {
        addOutline(*cell);
    }
    return cell;
}

} // namespace

engine::Node* DailyCalendar::create(const engine::Size& size, const int year, const int month,
                                    const DailyRecords& records, const std::int32_t today)
{
    engine::NineSliceSprite* panel = DialogLayer::createFrame(size);
    panel->setName("daily_calendar");
    // Centre of the first column: on a panel 1016 wide, (1016 - 938) / 2 + 67 = 106.
    const float left = (size.width - columnPitch * weekColumns) / 2.0f + columnPitch / 2.0f;
    addLabel(*panel, DailyText::month(year, month), Global::jpFont, 52.0f,
             {size.width / 2.0f, size.height - headingDrop})->setName("daily_month");
    for (int weekday = 0; weekday < weekColumns; ++weekday) {
        addLabel(*panel, DailyText::weekdayInitial(weekday), Global::jpFont, 32.0f,
                 {left + columnPitch * static_cast<float>(weekday), size.height - weekdayDrop});
    }
    const std::optional<CalendarDay> first = CalendarDay::of(year, month, 1);
    // With no valid first day there is nothing to count from, and the panel stays with its heads
    // but without cells.
    if (!first) {
        return panel;
    }
    const int lead = first->weekday();
    for (int d = 1; d <= CalendarDay::daysInMonth(year, month); ++d) {
        const CalendarDay day = *CalendarDay::fromNumber(first->number() + d - 1);
        // In a month whose first day has weekday 3, day 1 takes slot 3 in the top row, and day 5
        // takes slot 7, the first column of the second row.
        const int slot = lead + d - 1;
        engine::Node* cell = createCell(day, records.find(day.number()), today);
        cell->setAnchor({0.5f, 0.5f});
        cell->setPosition(left + columnPitch * static_cast<float>(slot % weekColumns),
                          size.height - firstRowDrop - rowPitch * static_cast<float>(slot / weekColumns));
        panel->addChild(cell);
    }
    return panel;
}
