/*
 * Wraps record bodies for the key-value store and unwraps them. Saving appends the checksum,
 * scrambles the whole and flushes the store; loading runs the same Crypt call over the stored
 * bytes to undo the scrambling, then compares checksums. The order matters: the checksum covers
 * the plain body and is itself scrambled.
 */
#include "records/SaveData.h"

#include <cstdio>
#include <utility>
#include <new>

#include "platform/store/KeyValueStore.h"
#include "records/Crc32.h"
#include "records/Crypt.h"
#include "records/RecordWriter.h"

namespace {

const std::size_t checksumSize = 4;

} // namespace

Bytes SaveData::sealed(const Bytes& body)
{
    // Works on a copy, so the caller's body stays as it was. A body of 100 bytes gives a container
    // of 104.
    Bytes container(body);
    RecordWriter(container).uint32(Crc32::calc_crc32(body.data(), static_cast<std::uint32_t>(body.size())));
    return container;
}

bool SaveData::Save(const std::string& key, const Bytes& body)
{
    // Running out of memory while building the container becomes an ordinary failed save.
    try {
        Bytes container = sealed(body);
        Crypt::crypt(container.data(), container.data(), container.size());
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        return store.setBytes(key, container) && store.flush();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool SaveData::Load(const std::string& key, Bytes& out)
{
    Bytes stored;
    if (!engine::KeyValueStore::getInstance().getBytes(key, stored)) {
        return false;
    }
    Crypt::crypt(stored.data(), stored.data(), stored.size());
    out = std::move(stored);
    // Without this test a value of 3 bytes would make the subtraction below wrap to a huge size.
    // Exactly 4 bytes is an empty body, and its checksum is still compared.
    if (out.size() < checksumSize) {
        return false;
    }
    const std::size_t bodySize = out.size() - checksumSize;
    return Crc32::compare_crc32(out.data() + bodySize,
                                Crc32::calc_crc32(out.data(), static_cast<std::uint32_t>(bodySize)));
}

bool SaveData::Exists(const std::string& key)
{
    Bytes stored;
    return engine::KeyValueStore::getInstance().getBytes(key, stored);
}

bool SaveData::Init(const std::string& key)
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    return store.deleteKey(key) && store.flush();
}

bool SaveData::Init()
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // No file means there is nothing to erase, which counts as success.
    if (!store.fileExists()) {
        return true;
    }
    const int error = store.deleteFile();
    if (error != 0) {
        std::fprintf(stderr, "Error: remove(%d) %s\n", error, store.getFilePath().c_str());
        return false;
    }
    return true;
}
