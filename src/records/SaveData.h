#pragma once

#include <string>

#include "records/Bytes.h"

// The only road to the stored records. A stored value is the record body followed
// by its CRC-32C (big-endian), the whole scrambled; reading unscrambles and checks
// the checksum, so a damaged or hand-edited value is rejected and the caller falls
// back to an empty record.
class SaveData {
public:
    // Stores the container for `body` under `key`; false when the store could not
    // write it (the previous value then stays).
    static bool Save(const std::string& key, const Bytes& body);
    // The body followed by its checksum, unscrambled: what Load gives back for it.
    static Bytes sealed(const Bytes& body);
    // True when `key` holds a container whose checksum matches. `out` then holds the
    // body followed by its four checksum bytes. An absent key leaves `out` unchanged;
    // any other false leaves it filled but meaningless.
    static bool Load(const std::string& key, Bytes& out);
    // True when `key` holds any byte string, valid or not.
    static bool Exists(const std::string& key);
    // Erases `key`; false only when the store could not.
    static bool Init(const std::string& key);
    // Deletes the whole store file; false (and a log line) when it cannot be removed.
    static bool Init();
};
