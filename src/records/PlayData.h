#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "records/Bytes.h"

class RecordReader;

// The statistics of one game; the same record holds the lifetime totals and each
// ranking and history entry. Plain data: the play scene fills it, the stores copy,
// add and serialise it. All counts are unsigned 32-bit and wrap.
class PlayData {
public:
    using Counts = std::map<std::uint32_t, std::uint32_t>;
    using Tops = std::set<std::uint32_t>;

    // An RGBA colour with 8-bit channels, for the rank letter.
    struct Color {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        bool operator==(const Color&) const = default;
    };
    using TextColorPair = std::pair<std::string, Color>;
    using Evaluations = std::array<float, 6>;

    // The serialised size of one record: 66 big-endian 32-bit values.
    static constexpr std::size_t PayloadSize = 264;
    // What a payload keeps: per block number 1 to 7; erase steps of 3 to 9 blocks and
    // then 10 or more merged; drop steps of 2 to 8 and then 9 or more merged (smaller
    // steps are too common to be worth a place); the ten largest of each top list.
    static constexpr std::uint32_t BlockNumbers = 7;
    static constexpr std::uint32_t ShaveSizeFirst = 3;
    static constexpr std::uint32_t ShaveSizeMerged = 10;
    static constexpr std::uint32_t FallSizeFirst = 2;
    static constexpr std::uint32_t FallSizeMerged = 9;
    static constexpr std::uint32_t TopRanks = 10;

    void Clear();

    void AddShaveBlock(std::uint32_t number, std::uint32_t count);
    void AddFallBlock(std::uint32_t number, std::uint32_t count);
    void AddMultiShave(std::uint32_t size, std::uint32_t count);
    void AddMultiFall(std::uint32_t size, std::uint32_t count);
    void AddMultiShaveTop(std::uint32_t size);
    void AddMultiFallTop(std::uint32_t size);
    void AddChainTop(std::uint32_t chain);

    // 0 for a number, size or rank never added.
    std::uint32_t GetShaveBlock(std::uint32_t number) const;
    std::uint32_t GetFallBlock(std::uint32_t number) const;
    std::uint32_t GetShaveBlockAll() const;
    std::uint32_t GetFallBlockAll() const;
    // orMore: the sum over every size from `size` up.
    std::uint32_t GetMultiShave(std::uint32_t size, bool orMore) const;
    std::uint32_t GetMultiFall(std::uint32_t size, bool orMore) const;
    // rank 1 is the largest distinct value.
    std::uint32_t GetMultiShaveTop(std::uint32_t rank) const;
    std::uint32_t GetMultiFallTop(std::uint32_t rank) const;
    std::uint32_t GetChainTop(std::uint32_t rank) const;

    // Score rate, lines, big erasures, big drops, chain, all-clears.
    Evaluations GetEvaluations() const;
    // The mark, 0 to 100.
    float GetEvaluation() const;
    TextColorPair GetEvaluationTextColorPair() const;
    std::string GetEvaluationText() const;
    Color GetEvaluationTextColor() const;
    // The rank letter and colour of a mark: "S" for 100, then "A" to "E" by 20s.
    static const TextColorPair& EvaluationTextColorPair(float evaluation);

    // Appends the 264-byte payload; always true.
    bool SaveToMemory(Bytes& out) const;
    // Clears the record, then reads one payload at `cursor` and advances it. Every
    // byte of the payload, the last one included, needs another byte after it. On
    // false the values read so far stay in the record.
    bool LoadFromMemory(const Bytes& bytes, std::size_t& cursor);
    // The same from `offset` bytes into `bytes`.
    bool LoadFromMemory(const Bytes& bytes, std::uint32_t offset);

    bool operator==(const PlayData&) const = default;

    Counts shaveBlock;
    Counts fallBlock;
    std::uint32_t totalScore = 0;
    std::uint32_t totalLine = 0;
    Counts multiShave;
    Counts multiFall;
    Tops multiShaveTop;
    Tops multiFallTop;
    std::uint32_t playCount = 0;
    std::uint32_t playPoint = 0;
    Tops chainTop;
    std::uint32_t allClear = 0;
    std::uint32_t exp = 0;

private:
    bool read(RecordReader& reader);
};
