#pragma once

#include <cstdint>
#include <functional>

#include "records/Bytes.h"
#include "records/RecordReader.h"

// The grammar every stored record body shares: the header 0xF0 0x01, tagged
// sections whose content each store defines, and the end marker 0xFF. parse() is
// the one reader of that grammar; the stores only read the content of their tags.
class RecordBody {
public:
    static constexpr std::uint8_t HeaderMark = 0xF0;
    static constexpr std::uint8_t FormatVersion = 1;
    static constexpr std::uint8_t EndMark = 0xFF;

    // Section tags.
    static constexpr std::uint8_t FieldCells = 0x10;
    static constexpr std::uint8_t HeldBox = 0x20;
    static constexpr std::uint8_t GameLevel = 0x30;
    static constexpr std::uint8_t ScoreCounters = 0x40;
    static constexpr std::uint8_t ChainCounters = 0x50;
    static constexpr std::uint8_t TurnsLeft = 0x60;
    static constexpr std::uint8_t Condition = 0x70;
    static constexpr std::uint8_t SlideLimit = 0x80;
    static constexpr std::uint8_t GoalLine = 0x90;
    static constexpr std::uint8_t ClearJudge = 0xA0;
    static constexpr std::uint8_t PlayRecord = 0xB0;
    static constexpr std::uint8_t LevelAndExp = 0xC0;
    static constexpr std::uint8_t DailyDays = 0xD0;
    static constexpr std::uint8_t DailySuspendDay = 0xD1;

    enum class Section { Unknown, Read, Failed };
    // Called with the cursor just past a tag. A store reads the content of a tag it
    // knows and says Read or Failed; for any other tag it reads nothing and says
    // Unknown, and the parse skips that single byte.
    using SectionReader = std::function<Section(std::uint8_t tag, RecordReader& reader)>;

    // True when the body reaches its end marker or the end of the bytes with every
    // section read; what follows the end marker (the checksum) is never looked at.
    static bool parse(const Bytes& bytes, const SectionReader& readSection);
};
