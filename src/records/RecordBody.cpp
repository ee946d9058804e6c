/*
 * Walks a stored body from its first byte, consuming headers and the end marker itself and handing
 * other tags to the caller's reader, which moves the shared cursor past the content it takes.
 */
#include "records/RecordBody.h"

namespace {

bool isHeader(const Bytes& bytes, std::size_t cursor)
{
    // Mark, version and one byte more must remain; cursor is below the size, so the subtraction
    // cannot wrap.
    return bytes.size() - cursor >= 3 && bytes[cursor + 1] == RecordBody::FormatVersion;
}

} // namespace

bool RecordBody::parse(const Bytes& bytes, const SectionReader& readSection)
{
    bool headerSeen = false;
    std::size_t cursor = 0;
    while (cursor < bytes.size()) {
        // Every byte examined must have another byte after it.
        if (cursor + 1 == bytes.size()) {
            return false;
        }
        const std::uint8_t tag = bytes[cursor];
        if (tag == HeaderMark) {
            if (!isHeader(bytes, cursor)) {
                return false;
            }
            headerSeen = true;
            cursor += 2;
            continue;
        }
        if (!headerSeen) {
            return false;
        }
        if (tag == EndMark) {
            return true;
        }
        const std::size_t tagPosition = cursor;
        ++cursor;
        RecordReader reader(bytes, cursor);
        const Section section = readSection(tag, reader);
        if (section == Section::Failed) {
            return false;
        }
        if (section == Section::Unknown) {
            // Undoes whatever the callback consumed, so that an unknown tag costs exactly one
            // byte.
            cursor = tagPosition + 1;
        }
    }
    return true;
}
