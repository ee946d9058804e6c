/*
 * Writes JSON straight to the stream without building a document. The state is one flag per open
 * object or array, plus afterKey between a key and its value. Values, keys and opening brackets
 * all pass through beforeValue(), which puts the comma in front of an item, so none is left over
 * at the end.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cstdio>
#include <string>

JsonWriter::JsonWriter(std::ostream& out_, Layout layout_) : out(out_), layout(layout_)
{
}

void JsonWriter::newline()
{
    if (layout == Layout::Indented) {
        out << '\n' << std::string(hasItems.size() * 2, ' ');
    }
}

void JsonWriter::beforeValue()
{
    // The comma was already written before the key, so the value follows directly, as in
    // `"a":1,"b":2`.
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!hasItems.empty()) {
        out << (hasItems.back() ? "," : "");
        hasItems.back() = true;
        newline();
    }
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    out << bracket;
    hasItems.push_back(false);
}

void JsonWriter::close(char bracket)
{
    const bool hadItems = hasItems.back();
    // Popped before newline(), so the bracket is indented one level less than the items; an empty
    // container closes on the same line as `{}`.
    hasItems.pop_back();
    if (hadItems) {
        newline();
    }
    out << bracket;
    if (hasItems.empty()) {
        out << '\n';
    }
}

void JsonWriter::beginObject()
{
    open('{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    open('[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    string(name);
    out << (layout == Layout::Indented ? ": " : ":");
    afterKey = true;
}

void JsonWriter::string(std::string_view text)
{
    beforeValue();
    out << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out << escaped;
        } else {
            out << c;
        }
    }
    out << '"';
}

void JsonWriter::integer(std::int64_t number)
{
    beforeValue();
    out << number;
}

void JsonWriter::decimal(float number)
{
    beforeValue();
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, number);
    out.write(text, result.ptr - text);
}

void JsonWriter::boolean(bool value)
{
    beforeValue();
    out << (value ? "true" : "false");
}

void JsonWriter::null()
{
    beforeValue();
    out << "null";
}
