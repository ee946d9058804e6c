/*
 * Keeps the played days as a list sorted by day number, with no day twice. addAttempt() keeps that
 * order, the binary search in find() relies on it, and readDays() refuses a body that breaks it.
 * Save() stores what write() builds; Load() hands the stored body to read() and gives an empty
 * list when that fails.
 */
#include "records/DailyRecords.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "records/RecordBody.h"
#include "records/RecordWriter.h"
#include "records/SaveData.h"
#include "rules/CalendarDay.h"

const char* const DailyRecords::Key = "DAILY";

namespace {

// Each day takes 16 bytes of the body: a count above what the bytes can hold is
// refused before anything is kept.
constexpr std::size_t dayBytes = 16;

bool readDay(RecordReader& reader, DailyRecords::Day& day)
{
    return reader.readInt32(day.number) && reader.readUint32(day.points) && reader.readUint32(day.lines)
        && reader.readUint32(day.attempts);
}

RecordBody::Section readDays(RecordReader& reader, std::vector<DailyRecords::Day>& days)
{
    std::uint8_t version = 0;
    std::uint32_t count = 0;
    // The count is checked by division, so a huge one cannot overflow a product: with 40 bytes
    // left at most 2 days fit, and a count of 3 fails.
    if (!reader.readByte(version) || version != DailyRecords::Version || !reader.readUint32(count)
        || count > DailyRecords::MaxDays || count > (reader.bytes().size() - reader.cursor()) / dayBytes) {
        return RecordBody::Section::Failed;
    }
    days.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        DailyRecords::Day day;
        if (!readDay(reader, day) || !CalendarDay::fromNumber(day.number) || day.attempts == 0
            || (!days.empty() && day.number <= days.back().number)) {
            return RecordBody::Section::Failed;
        }
        days.push_back(day);
    }
    return RecordBody::Section::Read;
}

} // namespace

void DailyRecords::addAttempt(const std::int32_t day, const std::uint32_t points, const std::uint32_t lines)
{
    // Finds the first entry not before the day. With days 3, 5 and 9 stored, day 5 finds itself,
    // while day 6 finds 9 and is inserted in front of it.
    const auto at = std::lower_bound(days_.begin(), days_.end(), day,
                                     [](const Day& entry, const std::int32_t number) { return entry.number < number; });
    if (at != days_.end() && at->number == day) {
        // Points and lines change together so that they describe one game; an equal score leaves
        // the earlier game's lines.
        if (points > at->points) {
            at->points = points;
            at->lines = lines;
        }
        // Stops at the largest value: wrapping to 0 would make readDays() refuse the whole record.
        at->attempts += at->attempts < UINT32_MAX ? 1 : 0;
        return;
    }
    days_.insert(at, Day{day, points, lines, 1});
    // In a full list, a new day older than all the others is itself the one dropped.
    if (days_.size() > MaxDays) {
        days_.erase(days_.begin(), days_.begin() + static_cast<std::ptrdiff_t>(days_.size() - MaxDays));
    }
}

const DailyRecords::Day* DailyRecords::find(const std::int32_t day) const
{
    const auto at = std::lower_bound(days_.begin(), days_.end(), day,
                                     [](const Day& entry, const std::int32_t number) { return entry.number < number; });
    return at != days_.end() && at->number == day ? &*at : nullptr;
}

int DailyRecords::streak(const std::int32_t today) const
{
    int length = 0;
    // With days 10, 11 and 12 played, today 12 or 13 gives 3; today 14 starts at the unplayed 13
    // and gives 0.
    for (std::int32_t day = find(today) ? today : today - 1; find(day); --day) {
        ++length;
    }
    return length;
}

DailyRecords DailyRecords::Load()
{
    DailyRecords records;
    Bytes body;
    if (SaveData::Load(Key, body)) {
        read(body, records);
    }
    return records;
}

bool DailyRecords::Save() const
{
    return SaveData::Save(Key, write());
}

Bytes DailyRecords::write() const
{
    Bytes body;
    RecordWriter writer(body);
    writer.header();
    writer.tag(RecordBody::DailyDays);
    writer.byte(Version);
    writer.uint32(static_cast<std::uint32_t>(days_.size()));
    for (const Day& day : days_) {
        writer.int32(day.number);
        writer.uint32(day.points);
        writer.uint32(day.lines);
        writer.uint32(day.attempts);
    }
    writer.end();
    return body;
}

bool DailyRecords::read(const Bytes& body, DailyRecords& out)
{
    std::vector<Day> days;
    bool seen = false;
    const bool parsed = RecordBody::parse(body, [&](const std::uint8_t tag, RecordReader& reader) {
        if (tag != RecordBody::DailyDays) {
            return RecordBody::Section::Unknown;
        }
        if (seen) {
            // A second section of days fails the body rather than replacing the first.
            return RecordBody::Section::Failed;
        }
        seen = true;
        return readDays(reader, days);
    });
    if (!parsed || !seen) {
        return false;
    }
    // Replaced only after the whole body has parsed, which keeps the caller's records intact on
    // failure.
    out.days_ = std::move(days);
    return true;
}
