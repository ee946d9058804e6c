/*
 * Stores a paused daily game under two keys, the snapshot and the day it belongs to. Save and
 * Remove touch both keys within one batch. Load asks LoadDay for the day, then reads the snapshot
 * and compares its condition, working on local values so that its caller sees all or nothing.
 */
#include "records/DailySuspend.h"

#include <utility>

#include "condition/DailyCondition.h"
#include "platform/store/KeyValueStore.h"
#include "records/RecordBody.h"
#include "records/RecordWriter.h"
#include "records/SaveData.h"
#include "rules/CalendarDay.h"

namespace {

const char* const snapshotKey = "DAILY_SUSPEND";
const char* const dayKey = "DAILY_SUSPEND_DAY";

Bytes dayBody(const std::int32_t day)
{
    Bytes body;
    RecordWriter writer(body);
    writer.header();
    writer.tag(RecordBody::DailySuspendDay);
    writer.int32(day);
    writer.end();
    return body;
}

} // namespace

bool DailySuspend::Save(const std::int32_t day, const SuspendData::State& state)
{
    engine::KeyValueStore::Batch batch;
    // The argument is worked out before end() runs, so both writes fall inside the batch, and a
    // failed snapshot skips the day.
    return batch.end(SaveData::Save(snapshotKey, SuspendData::write(state)) && SaveData::Save(dayKey, dayBody(day)));
}

bool DailySuspend::LoadDay(std::int32_t& day)
{
    Bytes body;
    if (!SaveData::Load(dayKey, body)) {
        return false;
    }
    std::int32_t read = DailyCondition::NoDay;
    bool seen = false;
    const bool parsed = RecordBody::parse(body, [&](const std::uint8_t tag, RecordReader& reader) {
        if (tag != RecordBody::DailySuspendDay) {
            return RecordBody::Section::Unknown;
        }
        // The parse also succeeds on a body without this tag, so `seen` tells a missing day from
        // one that was read.
        seen = true;
        return reader.readInt32(read) && CalendarDay::fromNumber(read) ? RecordBody::Section::Read
                                                                       : RecordBody::Section::Failed;
    });
    if (!parsed || !seen) {
        return false;
    }
    day = read;
    return true;
}

bool DailySuspend::Load(std::int32_t& day, SuspendData::State& state)
{
    std::int32_t readDay = DailyCondition::NoDay;
    Bytes body;
    // The snapshot is read into this copy, so a failed read or another condition leaves the
    // caller's state as it was.
    SuspendData::State loaded = state;
    if (!LoadDay(readDay) || !SaveData::Load(snapshotKey, body) || !SuspendData::read(body, loaded)
        || !(loaded.gameCondition == DailyCondition::condition())) {
        return false;
    }
    day = readDay;
    state = std::move(loaded);
    return true;
}

bool DailySuspend::Remove()
{
    engine::KeyValueStore::Batch batch;
    return batch.end(SaveData::Init(snapshotKey) && SaveData::Init(dayKey));
}
