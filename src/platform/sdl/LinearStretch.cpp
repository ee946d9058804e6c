#include "platform/sdl/LinearStretch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

using Pixel = std::uint32_t;

constexpr int Precision = 7;
constexpr int WeightOne = 1 << Precision;

// The two source pixels a destination pixel lies between, and the weight of the
// second (0 to WeightOne).
struct Sample {
    int first;
    int second;
    int weight;
};

// Where SDL puts the destination pixels of one direction over `source` pixels.
class Axis {
public:
    Axis(int source, int destination)
        : source_(source), step_(static_cast<std::int64_t>((static_cast<std::uint32_t>(source) << 16) /
                                                          static_cast<std::uint32_t>(destination))),
          start_(((step_ * 0x8000 + 0x8000) >> 16) - 0x8000)
    {
    }

    Sample at(int i) const
    {
        const std::int64_t position = start_ + step_ * i;
        if (position < 0) {
            return {0, 0, 0};
        }
        const int index = static_cast<int>(position >> 16);
        if (index > source_ - 2) {
            return {source_ - 1, source_ - 1, 0};
        }
        return {index, index + 1, static_cast<int>((position >> (16 - Precision)) & (WeightOne - 1))};
    }

    std::vector<Sample> samples(int from, int count) const
    {
        std::vector<Sample> out(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            out[static_cast<std::size_t>(i)] = at(from + i);
        }
        return out;
    }

private:
    int source_;
    std::int64_t step_;
    std::int64_t start_;  // pixel 0, in 16.16
};

#if defined(__SSE2__)

// SDL's arithmetic in 16-bit lanes: first the two rows mixed, every channel of every
// source column the row needs kept whole (at most 255 × 128), then each destination
// pixel mixed from two of those columns. A column's row mix serves every pixel
// between it and the next, eight of them in an eightfold zoom.
class RowMixer {
public:
    explicit RowMixer(const std::vector<Sample>& columns)
        : first_(columns.front().first), count_(columns.back().second - first_ + 1),
          mixed_(static_cast<std::size_t>(count_ + 4) * 4, 0)
    {
        // A column's two weights side by side, as _mm_madd_epi16 takes them.
        weights_.reserve(columns.size());
        offsets_.reserve(columns.size());
        for (const Sample& column : columns) {
            weights_.push_back(static_cast<int>((static_cast<std::uint32_t>(column.weight) << 16) |
                                                static_cast<std::uint32_t>(WeightOne - column.weight)));
            offsets_.push_back((column.first - first_) * 4);
        }
    }

    void draw(const Pixel* upper, const Pixel* lower, int rowWeight, Pixel* out)
    {
        mixRows(upper + first_, lower + first_, rowWeight);
        const std::size_t count = offsets_.size();
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            const __m128i low = _mm_packs_epi32(mixColumns(i), mixColumns(i + 1));
            const __m128i high = _mm_packs_epi32(mixColumns(i + 2), mixColumns(i + 3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
        }
        for (; i < count; ++i) {
            const __m128i one = _mm_packs_epi32(mixColumns(i), mixColumns(i));
            out[i] = static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(one, one)));
        }
    }

private:
    void mixRows(const Pixel* upper, const Pixel* lower, int rowWeight)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i upperWeight = _mm_set1_epi16(static_cast<short>(WeightOne - rowWeight));
        const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(rowWeight));
        const auto mix = [&](__m128i top, __m128i bottom) {
            return _mm_add_epi16(_mm_mullo_epi16(top, upperWeight), _mm_mullo_epi16(bottom, lowerWeight));
        };
        auto* into = reinterpret_cast<__m128i*>(mixed_.data());
        int c = 0;
        for (; c + 4 <= count_; c += 4) {
            const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + c));
            const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + c));
            _mm_storeu_si128(into++, mix(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero)));
            _mm_storeu_si128(into++, mix(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero)));
        }
        for (; c < count_; ++c) {
            const __m128i top = _mm_cvtsi32_si128(static_cast<int>(upper[c]));
            const __m128i bottom = _mm_cvtsi32_si128(static_cast<int>(lower[c]));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(mixed_.data() + static_cast<std::size_t>(c) * 4),
                             mix(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero)));
        }
    }

    // Destination pixel `i`: its two columns' channels paired and weighed in one go.
    __m128i mixColumns(std::size_t i) const
    {
        const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed_.data() + offsets_[i]));
        const __m128i pairs = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
        return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(weights_[i])), Precision * 2);
    }

    int first_;
    int count_;
    // Four channels a column, and a spare column read (at weight 0) beside the last.
    std::vector<std::uint16_t> mixed_;
    std::vector<int> weights_;
    std::vector<int> offsets_;
};

#else

inline int channel(Pixel p, int shift)
{
    return static_cast<int>((p >> shift) & 0xFF);
}

// The rows' mix rounded down to 8 bits before the columns' mix, as SDL's C code does.
class RowMixer {
public:
    explicit RowMixer(const std::vector<Sample>& columns) : columns_(columns) {}

    void draw(const Pixel* upper, const Pixel* lower, int rowWeight, Pixel* out) const
    {
        const auto rows = [rowWeight](Pixel a, Pixel b, int shift) {
            return (channel(a, shift) * (WeightOne - rowWeight) + channel(b, shift) * rowWeight) >> Precision;
        };
        for (const Sample& column : columns_) {
            Pixel mixed = 0;
            for (const int shift : {0, 8, 16, 24}) {
                const int left = rows(upper[column.first], lower[column.first], shift);
                const int right = rows(upper[column.second], lower[column.second], shift);
                mixed |= static_cast<Pixel>((left * (WeightOne - column.weight) + right * column.weight) >> Precision)
                         << shift;
            }
            *out++ = mixed;
        }
    }

private:
    const std::vector<Sample>& columns_;
};

#endif

const Pixel* rowOf(const SDL_Surface* surface, int x, int y)
{
    return reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch) + x;
}

}  // namespace

void LinearStretch::draw(SDL_Surface* picture, const SDL_Rect& from, int width, int height, const SDL_Rect& part,
                         SDL_Surface* out)
{
    if (part.w <= 0 || part.h <= 0 || from.w <= 0 || from.h <= 0) {
        return;
    }
    const std::vector<Sample> columns = Axis(from.w, width).samples(part.x, part.w);
    const Axis rows(from.h, height);
    RowMixer mixer(columns);
    for (int line = 0; line < part.h; ++line) {
        const Sample row = rows.at(part.y + line);
        auto* target = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(out->pixels) + line * out->pitch);
        mixer.draw(rowOf(picture, from.x, from.y + row.first), rowOf(picture, from.x, from.y + row.second),
                   row.weight, target);
    }
}

}  // namespace engine::sdl
