#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/KeyValueStore.h"
#include "records/Bytes.h"
#include "records/SaveData.h"
#include "rules/Global.h"

// The store loads are fuzzed through the real store: each input is saved as a
// record body under the store's key (so its checksum is right and the body parser
// is what gets exercised), then the store's own Load reads it back. The store file
// lives in a private directory, in memory where the system offers one, and goes
// when the fuzzer exits.
namespace fuzz {

// Removes the scratch directory when the fuzzer exits.
struct ScratchDirectory {
    std::string path;
    ~ScratchDirectory() { std::filesystem::remove_all(path); }
};

inline const std::string& storeDirectory()
{
    static const ScratchDirectory dir = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm"
                                                                                : std::filesystem::temp_directory_path();
        std::string pattern = (base / "quillamo-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            abort();
        }
        engine::KeyValueStore::setName(Global::dataName);
        engine::KeyValueStore::setDirectory(pattern);
        return ScratchDirectory{pattern};
    }();
    return dir.path;
}

inline void storeBody(const std::string& key, const std::uint8_t* data, std::size_t size)
{
    storeDirectory();
    if (!SaveData::Save(key, Bytes(data, data + size))) {
        abort();
    }
}

// What a load hands to the parsers: the body followed by its four checksum bytes
// (their value does not matter behind the end marker).
inline Bytes asLoaded(Bytes body)
{
    body.insert(body.end(), 4, 0);
    return body;
}

// A broken promise of a reader: a crash libFuzzer reports with the input.
inline void require(bool holds)
{
    if (!holds) {
        __builtin_trap();
    }
}

} // namespace fuzz
