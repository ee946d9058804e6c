#pragma once

#include <string>

namespace engine {

// One game at a time on one data folder. Two games on the same records would both
// resume the same snapshot, count one game twice and delete each other's snapshot;
// the second one is refused instead. The lock is an exclusive flock() on a lock file
// beside the store, held while this object lives: the kernel lets go of it when the
// process ends, however it ends, so a crash or a kill leaves no stale lock. The file
// is opened close-on-exec, so that a browser the game starts does not inherit it.
// The record inspector only reads and takes no lock. A host on a platform without
// flock() supplies its own source of this class.
class DataFolderLock {
public:
    enum class State {
        Held,             // this process is the one playing on the folder
        TakenElsewhere,   // another process holds it
        Unavailable,      // no lock file can be opened (a read-only folder holding none)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of the folder that holds `storeFile`; `why` says what stood in
    // the way when the result is not Held.
    State take(const std::string& storeFile, std::string& why);

    // The lock file of a store file: "<name>.lock" beside "<name>.sqlite3".
    static std::string lockFileOf(const std::string& storeFile);

private:
    int fd_ = -1;
};

}  // namespace engine
