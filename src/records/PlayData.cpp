/*
 * Counts what happens in a game, derives a mark from the counts and turns the record into a
 * fixed-size payload and back. The Add methods feed maps of counts and sets of distinct top
 * values; the mark and the payload draw on the getters over these and on the plain totals. The
 * payload carries no tags, so saving and reading must keep the same order of values. Reading
 * rebuilds the record through the Add methods.
 */
#include "records/PlayData.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "records/RecordReader.h"
#include "records/RecordWriter.h"
#include "records/Saturating.h"

namespace {

// Uses find and not operator[], so asking for a key never adds a zero entry, which would change
// what operator== compares.
std::uint32_t countOf(const PlayData::Counts& counts, std::uint32_t key)
{
    const auto found = counts.find(key);
    return found != counts.end() ? found->second : 0;
}

std::uint32_t sumOf(PlayData::Counts::const_iterator first, PlayData::Counts::const_iterator last)
{
    std::uint32_t sum = 0;
    for (; first != last; ++first) {
        sum = saturatingAdd(sum, first->second);
    }
    return sum;
}

// With orMore, lower_bound starts at the first stored size not below `size`: with counts {3: 4,
// 10: 2, 12: 1}, size 5 gives 2 + 1 = 3.
std::uint32_t multiCount(const PlayData::Counts& counts, std::uint32_t size, bool orMore)
{
    return orMore ? sumOf(counts.lower_bound(size), counts.end()) : countOf(counts, size);
}

// The set is ascending and holds each value once, so ranks count from its back: in {3, 5, 9} rank
// 2 is 5. Rank 0 is refused first, as rank - 1 would wrap.
std::uint32_t topOf(const PlayData::Tops& tops, std::uint32_t rank)
{
    if (rank == 0 || rank > tops.size()) {
        return 0;
    }
    return *std::next(tops.rbegin(), rank - 1);
}

float capped(std::uint32_t value, std::uint32_t cap)
{
    return static_cast<float>(std::min(value, cap));
}

PlayData::TextColorPair rankEntry(const char* text, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return {text, PlayData::Color{r, g, b, 255}};
}

} // namespace

void PlayData::Clear()
{
    *this = PlayData();
}

void PlayData::AddShaveBlock(std::uint32_t number, std::uint32_t count)
{
    // operator[] starts a new number at 0, so the first addition needs no case of its own; even a
    // count of 0 leaves an entry.
    shaveBlock[number] = saturatingAdd(shaveBlock[number], count);
}

void PlayData::AddFallBlock(std::uint32_t number, std::uint32_t count)
{
    fallBlock[number] = saturatingAdd(fallBlock[number], count);
}

void PlayData::AddMultiShave(std::uint32_t size, std::uint32_t count)
{
    multiShave[size] = saturatingAdd(multiShave[size], count);
}

void PlayData::AddMultiFall(std::uint32_t size, std::uint32_t count)
{
    multiFall[size] = saturatingAdd(multiFall[size], count);
}

void PlayData::AddMultiShaveTop(std::uint32_t size)
{
    multiShaveTop.insert(size);
}

void PlayData::AddMultiFallTop(std::uint32_t size)
{
    multiFallTop.insert(size);
}

void PlayData::AddChainTop(std::uint32_t chain)
{
    chainTop.insert(chain);
}

std::uint32_t PlayData::GetShaveBlock(std::uint32_t number) const
{
    return countOf(shaveBlock, number);
}

std::uint32_t PlayData::GetFallBlock(std::uint32_t number) const
{
    return countOf(fallBlock, number);
}

std::uint32_t PlayData::GetShaveBlockAll() const
{
    return sumOf(shaveBlock.begin(), shaveBlock.end());
}

std::uint32_t PlayData::GetFallBlockAll() const
{
    return sumOf(fallBlock.begin(), fallBlock.end());
}

std::uint32_t PlayData::GetMultiShave(std::uint32_t size, bool orMore) const
{
    return multiCount(multiShave, size, orMore);
}

std::uint32_t PlayData::GetMultiFall(std::uint32_t size, bool orMore) const
{
    return multiCount(multiFall, size, orMore);
}

std::uint32_t PlayData::GetMultiShaveTop(std::uint32_t rank) const
{
    return topOf(multiShaveTop, rank);
}

std::uint32_t PlayData::GetMultiFallTop(std::uint32_t rank) const
{
    return topOf(multiFallTop, rank);
}

std::uint32_t PlayData::GetChainTop(std::uint32_t rank) const
{
    return topOf(chainTop, rank);
}

PlayData::Evaluations PlayData::GetEvaluations() const
{
    // Lines count up to 100 here, but the score is divided by all of them, and by at least 1 so
    // that a game without lines does not divide by zero. A score of 60000 over 120 lines gives 500
    // a line and a factor of 10: the first part is 100 * 10 / 100 = 10, the second 100 * 0.2 = 20.
    const std::uint32_t lines = std::min(totalLine, 100u);
    const std::uint32_t perLine = totalScore / std::max(totalLine, 1u);
    const float scoreFactor = static_cast<float>(perLine * 0.02);
    return {
        static_cast<float>(lines) * scoreFactor / 100.0f,
        static_cast<float>(lines) * 0.2f,
        capped(GetMultiShave(5, true), 3) * 2.0f,
        capped(GetMultiFall(5, true), 3) * 2.0f,
        capped(GetChainTop(1), 100) * 0.02f,
        capped(allClear, 3) * 4.0f,
    };
}

float PlayData::GetEvaluation() const
{
    float sum = 0.0f;
    for (const float part : GetEvaluations()) {
        sum += part;
    }
    // The parts after the score rate reach at most 20 + 6 + 6 + 2 + 12 = 46; the score rate has no
    // cap of its own, so the sum is clamped here.
    return std::clamp(sum, 0.0f, 100.0f);
}

const PlayData::TextColorPair& PlayData::EvaluationTextColorPair(float evaluation)
{
    static const std::array<TextColorPair, 6> ranks = {
        rankEntry("E", 255, 127, 127), rankEntry("D", 255, 127, 255), rankEntry("C", 127, 127, 255),
        rankEntry("B", 127, 255, 255), rankEntry("A", 127, 255, 127), rankEntry("S", 255, 255, 127),
    };
    // Each rank spans 20 marks: 59.9 / 20 floors to 2, "C", 60 gives 3, "B", and 100 gives 5, "S".
    // The clamp keeps marks outside 0 to 100 within the table.
    const int rank = static_cast<int>(std::floor(evaluation / 20.0f));
    return ranks[static_cast<std::size_t>(std::clamp(rank, 0, 5))];
}

PlayData::TextColorPair PlayData::GetEvaluationTextColorPair() const
{
    return EvaluationTextColorPair(GetEvaluation());
}

std::string PlayData::GetEvaluationText() const
{
    return GetEvaluationTextColorPair().first;
}

PlayData::Color PlayData::GetEvaluationTextColor() const
{
    return GetEvaluationTextColorPair().second;
}

bool PlayData::SaveToMemory(Bytes& out) const
{
    RecordWriter writer(out);
    // Writes one 32-bit value for each key from first to last, both included; a key never counted
    // writes 0, which keeps the payload's size fixed.
    const auto writeEach = [&writer](std::uint32_t first, std::uint32_t last, const auto& valueOf) {
        for (std::uint32_t key = first; key <= last; ++key) {
            writer.uint32(valueOf(key));
        }
    };
    writeEach(1, BlockNumbers, [this](std::uint32_t n) { return GetShaveBlock(n); });
    writeEach(1, BlockNumbers, [this](std::uint32_t n) { return GetFallBlock(n); });
    writer.uint32(totalScore);
    writer.uint32(totalLine);
    writeEach(ShaveSizeFirst, ShaveSizeMerged - 1, [this](std::uint32_t s) { return GetMultiShave(s, false); });
    // Size 10 counted twice and size 12 once are written as 3 and come back as size 10 three
    // times.
    writer.uint32(GetMultiShave(ShaveSizeMerged, true));
    writeEach(FallSizeFirst, FallSizeMerged - 1, [this](std::uint32_t s) { return GetMultiFall(s, false); });
    writer.uint32(GetMultiFall(FallSizeMerged, true));
    writeEach(1, TopRanks, [this](std::uint32_t rank) { return GetMultiShaveTop(rank); });
    writeEach(1, TopRanks, [this](std::uint32_t rank) { return GetMultiFallTop(rank); });
    writer.uint32(playCount);
    writer.uint32(playPoint);
    writeEach(1, TopRanks, [this](std::uint32_t rank) { return GetChainTop(rank); });
    writer.uint32(allClear);
    writer.uint32(exp);
    return true;
}

bool PlayData::LoadFromMemory(const Bytes& bytes, std::size_t& cursor)
{
    RecordReader reader(bytes, cursor);
    return read(reader);
}

bool PlayData::LoadFromMemory(const Bytes& bytes, std::uint32_t offset)
{
    std::size_t cursor = offset;
    return LoadFromMemory(bytes, cursor);
}

// The values come in the order SaveToMemory writes them, each applied as soon as it
// is read; the merged sizes land on their own key, which keeps "or more" right.
bool PlayData::read(RecordReader& reader)
{
    // The Add methods add to what is there, so without this the old counts would be mixed in.
    Clear();
    const auto readEach = [&reader](std::uint32_t first, std::uint32_t last, const auto& apply) {
        std::uint32_t value = 0;
        for (std::uint32_t key = first; key <= last; ++key) {
            if (!reader.readUint32(value)) {
                return false;
            }
            apply(key, value);
        }
        return true;
    };
    // The && chain stops at the first value that fails. Unused ranks were written as 0 and insert
    // a 0 here, which topOf answers the same way as an absent rank.
    return readEach(1, BlockNumbers, [this](std::uint32_t n, std::uint32_t count) { AddShaveBlock(n, count); })
        && readEach(1, BlockNumbers, [this](std::uint32_t n, std::uint32_t count) { AddFallBlock(n, count); })
        && reader.readUint32(totalScore) && reader.readUint32(totalLine)
        && readEach(ShaveSizeFirst, ShaveSizeMerged,
                    [this](std::uint32_t size, std::uint32_t count) { AddMultiShave(size, count); })
        && readEach(FallSizeFirst, FallSizeMerged,
                    [this](std::uint32_t size, std::uint32_t count) { AddMultiFall(size, count); })
        && readEach(1, TopRanks, [this](std::uint32_t, std::uint32_t size) { AddMultiShaveTop(size); })
        && readEach(1, TopRanks, [this](std::uint32_t, std::uint32_t size) { AddMultiFallTop(size); })
        && reader.readUint32(playCount) && reader.readUint32(playPoint)
        && readEach(1, TopRanks, [this](std::uint32_t, std::uint32_t chain) { AddChainTop(chain); })
        && reader.readUint32(allClear) && reader.readUint32(exp);
}
