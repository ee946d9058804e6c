#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

// Writes one JSON document, indented two spaces a level (or all on one line, for
// output read a line at a time), to a stream. The caller pairs begin and end calls
// and gives a key before every value inside an object.
class JsonWriter {
public:
    enum class Layout { Indented, OneLine };

    explicit JsonWriter(std::ostream& out, Layout layout = Layout::Indented);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    void key(std::string_view name);
    void string(std::string_view text);
    void integer(std::int64_t number);
    // The shortest text that reads back as the same float.
    void decimal(float number);
    void boolean(bool value);
    void null();

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void newline();

    std::ostream& out;
    const Layout layout;
    // Per open object or array: whether it has an item yet.
    std::vector<bool> hasItems;
    bool afterKey = false;
};
