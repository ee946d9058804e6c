/*
 * Takes an exclusive flock() on a file beside the store, through a descriptor that stays in fd_
 * only when take() returns Held and that the destructor closes to let the lock go.
 */
#include "platform/host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

DataFolderLock::~DataFolderLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string DataFolderLock::lockFileOf(const std::string& storeFile)
{
    return std::filesystem::path(storeFile).replace_extension(".lock").string();
}

DataFolderLock::State DataFolderLock::take(const std::string& storeFile, std::string& why)
{
    const std::string path = lockFileOf(storeFile);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Kept now because the second open() may overwrite errno; `why` then reports the first
    // refusal.
    const int refused = errno;
    // A lock file this user may only read locks as well: flock() needs no write access.
    if (fd_ < 0 && (refused == EACCES || refused == EROFS)) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd_ < 0) {
        why = path + ": " + std::strerror(refused);
        return State::Unavailable;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for the
    // other game to end.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd_);
        // Otherwise the destructor would close the same number again, by then perhaps another
        // file's.
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            why = "another game is already running on the records in "
                + std::filesystem::path(storeFile).parent_path().string();
            return State::TakenElsewhere;
        }
        why = path + ": " + std::strerror(error);
        return State::Unavailable;
    }
    return State::Held;
}

}  // namespace engine
