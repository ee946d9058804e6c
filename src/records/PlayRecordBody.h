#pragma once

#include "records/Bytes.h"
#include "records/PlayData.h"
#include "records/RecordBody.h"

// The body of the records that are one play record: the totals, each ranking place
// and each history slot. Header, tag 0xB0, the 264-byte payload, end marker.
class PlayRecordBody {
public:
    static Bytes write(const PlayData& record);
    // Parses `bytes`, reading every 0xB0 section into `record` (a later one replaces
    // an earlier one). On false `record` holds whatever was read before the failure.
    static bool read(const Bytes& bytes, PlayData& record);
    // The 0xB0 section reader, for bodies that carry a play record among others.
    static RecordBody::Section readSection(RecordReader& reader, PlayData& record);
};
