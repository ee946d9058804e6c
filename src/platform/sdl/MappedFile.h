#pragma once

#include <cstddef>
#include <string>

namespace engine::sdl {

// A file mapped read-only into memory. Its pages are read when first touched and
// shared with the system's file cache, so a 4 MB font costs nothing to "open" and
// only the glyphs drawn count against the game's memory. Empty when the file cannot
// be mapped (missing, unreadable, empty).
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine::sdl
