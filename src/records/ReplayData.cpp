/*
 * Turns a replay into a compact byte form and back, and builds its runs of frames and its result.
 * Segment::add shortens a frame-by-frame stream of commands into runs, and Result::of takes the
 * result from a game's record. write() lays out the fields in a fixed order, integers low byte
 * first, and closes with a checksum. read() checks that sum first, then walks the same order
 * through a bounded Reader, so the two must change together.
 */
#include "records/ReplayData.h"

#include <cstring>

#include "records/Crc32.h"
#include "records/SuspendData.h"

namespace {

const char magic[4] = {'Q', 'R', 'P', 'L'};
const std::size_t checksumSize = 4;
// The snapshot's body is 423 bytes and its checksum 4; a little room for a later one.
const std::size_t maxSnapshot = 1024;
const std::size_t maxRank = 2;
const int highestDifficulty = static_cast<int>(GameDifficulty::NIGHTMARE);
const int highestAutoPlayer = 2;
const float maxEvaluation = 100.0f;

class Writer {
public:
    explicit Writer(Bytes& out) : out_(out) {}

    void byte(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) { little(v, 2); }
    void u32(std::uint32_t v) { little(v, 4); }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    // LEB128: seven bits a byte, low first; a run of idle frames takes one or two.
    void varint(std::uint64_t v)
    {
        // 300 becomes 0xAC 0x02: the low seven bits with the top bit set to say that more follows,
        // then 300 >> 7 = 2.
        while (v >= 0x80) {
            byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        byte(static_cast<std::uint8_t>(v));
    }
    void bytes(const Bytes& b)
    {
        // The length takes two bytes, so at most 65535 bytes fit; the limits the reading side sets
        // for snapshot and payload are far below that.
        u16(static_cast<std::uint16_t>(b.size()));
        out_.insert(out_.end(), b.begin(), b.end());
    }
    void text(const std::string& s)
    {
        // One length byte means a caller must pass at most 255 characters; write() cuts its
        // strings before they come here.
        byte(static_cast<std::uint8_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
    }

private:
    void little(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i) {
            byte(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }

    Bytes& out_;
};

// Reads at a cursor within [0, end); every read checks that its bytes are there.
class Reader {
public:
    Reader(const Bytes& in, std::size_t at, std::size_t end) : in_(in), end_(end), at_(at) {}

    bool byte(std::uint8_t& v)
    {
        if (at_ >= end_) {
            return false;
        }
        v = in_[at_++];
        return true;
    }
    bool u16(std::uint16_t& v)
    {
        std::uint64_t w = 0;
        const bool ok = little(w, 2);
        v = static_cast<std::uint16_t>(w);
        return ok;
    }
    bool u32(std::uint32_t& v)
    {
        std::uint64_t w = 0;
        const bool ok = little(w, 4);
        v = static_cast<std::uint32_t>(w);
        return ok;
    }
    bool i32(std::int32_t& v)
    {
        std::uint32_t w = 0;
        const bool ok = u32(w);
        v = static_cast<std::int32_t>(w);
        return ok;
    }
    bool f32(float& v)
    {
        std::uint32_t bits = 0;
        if (!u32(bits)) {
            return false;
        }
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    // At most ten bytes, and no bits beyond the 64th.
    bool varint(std::uint64_t& v)
    {
        v = 0;
        // Shift 63 is the tenth byte, where one bit of the 64 is left, so a part above 1 is
        // refused. A tenth byte that announces another ends the loop and fails too.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!byte(b)) {
                return false;
            }
            const std::uint64_t part = b & 0x7Fu;
            if (shift == 63 && part > 1) {
                return false;
            }
            v |= part << shift;
            if ((b & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }
    bool bytes(Bytes& b, std::size_t most)
    {
        std::uint16_t n = 0;
        // `at_` never passes `end_`, so the subtraction cannot wrap, and the copy below stays
        // inside this reader's part of the bytes.
        if (!u16(n) || n > most || end_ - at_ < n) {
            return false;
        }
        b.assign(in_.begin() + static_cast<std::ptrdiff_t>(at_), in_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
        return true;
    }
    bool text(std::string& s, std::size_t most)
    {
        std::uint8_t n = 0;
        if (!byte(n) || n > most || end_ - at_ < n) {
            return false;
        }
        s.assign(in_.begin() + static_cast<std::ptrdiff_t>(at_), in_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
        for (const char c : s) {
            // Where char is signed, bytes from 0x80 up are negative and fail the first test; where
            // it is unsigned they fail the second.
            if (c < ' ' || c > '~') {
                return false;
            }
        }
        return true;
    }
    std::size_t at() const { return at_; }
    std::size_t left() const { return end_ - at_; }

private:
    bool little(std::uint64_t& v, int n)
    {
        v = 0;
        for (int i = 0; i < n; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) {
                return false;
            }
            v |= static_cast<std::uint64_t>(b) << (8 * i);
        }
        return true;
    }

    const Bytes& in_;
    std::size_t end_;
    std::size_t at_;
};

void writeCondition(Writer& w, const GameCondition& c)
{
    w.byte(static_cast<std::uint8_t>(c.gameMode));
    w.byte(static_cast<std::uint8_t>(c.difficulty));
    w.byte(static_cast<std::uint8_t>(c.successCondition));
    w.i32(c.successValue);
    w.byte(static_cast<std::uint8_t>(c.failureCondition));
    w.i32(c.failureValue);
}

bool readCondition(Reader& r, GameCondition& c)
{
    std::uint8_t mode = 0, difficulty = 0, success = 0, failure = 0;
    if (!(r.byte(mode) && r.byte(difficulty) && r.byte(success) && r.i32(c.successValue) && r.byte(failure)
          && r.i32(c.failureValue))) {
        return false;
    }
    c.gameMode = static_cast<GameMode>(mode);
    c.difficulty = static_cast<GameDifficulty>(difficulty);
    c.successCondition = static_cast<ConditionType>(success);
    c.failureCondition = static_cast<ConditionType>(failure);
    // The casts above take any byte, so the values are judged only here; on false `c` already
    // holds them.
    return c.isKnown() && difficulty <= highestDifficulty;
}

// A snapshot in a replay must be one the game would resume from.
bool snapshotResumes(const Bytes& snapshot)
{
    SuspendData::State state;
    return snapshot.empty() || SuspendData::read(snapshot, state);
}

// `framesLeft` is one budget shared by all segments of a replay: each run takes its frames from
// it, so the total stays within what read() started with.
bool readSegment(Reader& r, ReplayData::Segment& segment, long& framesLeft, std::string& why)
{
    std::uint32_t runs = 0;
    if (!r.u32(segment.seed) || !r.bytes(segment.snapshot, maxSnapshot) || !r.u32(runs)) {
        why = "a segment is cut short";
        return false;
    }
    if (!snapshotResumes(segment.snapshot)) {
        why = "a segment's snapshot does not resume";
        return false;
    }
    // A run takes two bytes at the least.
    if (runs > static_cast<std::uint64_t>(framesLeft) || runs > r.left() / 2) {
        why = "more runs than there is room for";
        return false;
    }
    // Both limits above come before this, so a damaged count cannot ask for a huge allocation:
    // with 10 bytes left, at most 5 runs get here.
    segment.runs.reserve(runs);
    for (std::uint32_t i = 0; i < runs; ++i) {
        std::uint64_t frames = 0;
        std::uint64_t command = 0;
        if (!r.varint(frames) || !r.varint(command)) {
            why = "a run of frames is cut short";
            return false;
        }
        // Segment::add never makes a run of no frames, so a zero is refused; the upper limit keeps
        // `framesLeft` from going below zero.
        if (frames == 0 || frames > static_cast<std::uint64_t>(framesLeft)) {
            why = "a run's length is out of range";
            return false;
        }
        framesLeft -= static_cast<long>(frames);
        segment.runs.push_back({static_cast<std::uint32_t>(frames), command});
    }
    return true;
}

bool readResult(Reader& r, ReplayData::Result& result, std::string& why)
{
    Bytes payload;
    if (!(r.u32(result.score) && r.u32(result.lines) && r.f32(result.evaluation) && r.text(result.rank, maxRank)
          && r.bytes(payload, PlayData::PayloadSize))) {
        why = "the result is cut short";
        return false;
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(result.evaluation >= 0.0f && result.evaluation <= maxEvaluation)) {
        why = "the result's evaluation is out of range";
        return false;
    }
    // The record's reader wants a byte after its last one, as a stored body has.
    payload.push_back(0);
    std::size_t cursor = 0;
    PlayData loaded;
    // The read above sets only an upper limit, so a payload shorter than 264 bytes is caught here
    // by its size, 265 with the added byte.
    if (payload.size() != PlayData::PayloadSize + 1 || !loaded.LoadFromMemory(payload, cursor)) {
        why = "the result's record does not read";
        return false;
    }
    // Once more through its payload, as of() does: then it writes back the same.
    result.record = ReplayData::Result::of(loaded).record;
    return true;
}

} // namespace

ReplayData::Result ReplayData::Result::of(const PlayData& record)
{
    Result result;
    // As the stores keep it: the payload merges the largest sizes and drops the rest.
    Bytes payload;
    record.SaveToMemory(payload);
    payload.push_back(0);
    std::size_t cursor = 0;
    result.record.LoadFromMemory(payload, cursor);
    // Score, lines, mark and rank come from the record as given, not from the copy that went
    // through the payload.
    result.score = record.totalScore;
    result.lines = record.totalLine;
    result.evaluation = record.GetEvaluation();
    result.rank = record.GetEvaluationText();
    return result;
}

void ReplayData::Segment::add(const std::uint64_t command)
{
    // The same command again lengthens the last run: 0, 0, 0, 4 gives {3, 0} and {1, 4}. A run at
    // UINT32_MAX frames is left full and a new one begun, as its count would wrap to 0.
    if (!runs.empty() && runs.back().command == command && runs.back().frames < UINT32_MAX) {
        ++runs.back().frames;
    } else {
        runs.push_back({1, command});
    }
}

long ReplayData::Segment::frames() const
{
    long n = 0;
    for (const Run& run : runs) {
        n += run.frames;
    }
    return n;
}

long ReplayData::frames() const
{
    long n = 0;
    for (const Segment& segment : segments) {
        n += segment.frames();
    }
    return n;
}

Bytes ReplayData::write() const
{
    Bytes out(std::begin(magic), std::end(magic));
    Writer w(out);
    w.u16(FormatVersion);
    // Cut to the length read() accepts, since a longer text would be refused there as a damaged
    // header.
    w.text(programVersion.substr(0, MaxVersionLength));
    writeCondition(w, condition);
    // Stored one up so that -1 fits an unsigned byte: -1 to 2 go out as 0 to 3, and read() takes
    // the one off again.
    w.byte(static_cast<std::uint8_t>(player + 1));
    // read() accepts 1 to MaxSegments segments, so a replay with none cannot be read back.
    w.byte(static_cast<std::uint8_t>(segments.size()));
    for (const Segment& segment : segments) {
        w.u32(segment.seed);
        w.bytes(segment.snapshot);
        w.u32(static_cast<std::uint32_t>(segment.runs.size()));
        for (const Run& run : segment.runs) {
            w.varint(run.frames);
            w.varint(run.command);
        }
    }
    w.byte(finished ? 1 : 0);
    if (finished) {
        w.u32(result.score);
        w.u32(result.lines);
        w.f32(result.evaluation);
        w.text(result.rank.substr(0, maxRank));
        Bytes payload;
        result.record.SaveToMemory(payload);
        w.bytes(payload);
    }
    // Covers every byte written so far, the magic included; the sum is worked out before u32
    // appends it.
    w.u32(Crc32::calc_crc32(out.data(), static_cast<std::uint32_t>(out.size())));
    return out;
}

bool ReplayData::read(const Bytes& bytes, ReplayData& out, std::string& why)
{
    // The size test comes first: it keeps the memcmp within the bytes and the subtraction for
    // `end` from wrapping.
    if (bytes.size() < sizeof magic + checksumSize || std::memcmp(bytes.data(), magic, sizeof magic) != 0) {
        why = "not a replay";
        return false;
    }
    const std::size_t end = bytes.size() - checksumSize;
    Reader tail(bytes, end, bytes.size());
    std::uint32_t stored = 0;
    // Comes before any parsing, so a cut or changed file gets this message and not one about the
    // first odd field.
    if (!tail.u32(stored) || stored != Crc32::calc_crc32(bytes.data(), static_cast<std::uint32_t>(end))) {
        why = "its checksum does not match: the file was changed or cut";
        return false;
    }
    // This reader ends where the checksum begins, so no field can run into it.
    Reader r(bytes, sizeof magic, end);
    ReplayData replay;
    std::uint16_t version = 0;
    std::uint8_t player = 0;
    std::uint8_t segments = 0;
    if (!r.u16(version) || version != FormatVersion) {
        why = "a replay format this version does not know";
        return false;
    }
    if (!r.text(replay.programVersion, MaxVersionLength) || !readCondition(r, replay.condition) || !r.byte(player)
        || player > highestAutoPlayer + 1 || !r.byte(segments) || segments == 0 || segments > MaxSegments) {
        why = "its header is damaged";
        return false;
    }
    replay.player = static_cast<int>(player) - 1;
    long framesLeft = MaxFrames;
    replay.segments.resize(segments);
    for (Segment& segment : replay.segments) {
        if (!readSegment(r, segment, framesLeft, why)) {
            return false;
        }
    }
    std::uint8_t finished = 0;
    if (!r.byte(finished) || finished > 1) {
        why = "its end is damaged";
        return false;
    }
    replay.finished = finished == 1;
    if (replay.finished && !readResult(r, replay.result, why)) {
        return false;
    }
    if (r.at() != end) {
        why = "bytes after its end";
        return false;
    }
    // Only here does the caller's replay change; on false it stays as it was and `why` holds the
    // reason.
    out = std::move(replay);
    return true;
}
