#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

// Writes one JSON document, indented two spaces a level, to a stream. The caller
// pairs begin and end calls and gives a key before every value inside an object.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out);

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
    // Per open object or array: whether it has an item yet.
    std::vector<bool> hasItems;
    bool afterKey = false;
};
