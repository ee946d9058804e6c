/*
 * Writes a replay to disk and reads it back with direct system calls. ReplayData::write makes all
 * the bytes before any file is opened, and a failure up to the rename removes the temporary file
 * and leaves the target alone. The temporary name is fixed per target, so saves to one path must
 * not overlap.
 */
#include "records/ReplayFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

bool writeAll(int fd, const Bytes& bytes)
{
    std::size_t done = 0;
    // A write may take fewer bytes than asked, so `done` carries the position on. An interrupted
    // call is repeated; a return of 0 counts as failure, or the loop might never end.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable, since a name belongs to its folder. A failure is ignored: the
// new file is already in place. A bare "a.qrp" has an empty parent, hence ".".
void syncFolder(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool ReplayFile::Save(const std::string& path, const ReplayData& replay)
{
    const Bytes bytes = replay.write();
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // The sync must come before the rename, or a crash could leave the final name on data that
    // never reached the disk. Closing is a statement of its own so that it also happens after a
    // failed write.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    syncFolder(path);
    return true;
}

bool ReplayFile::Load(const std::string& path, ReplayData& out, std::string& why)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    Bytes bytes;
    std::uint8_t chunk[65536];
    std::size_t n = 0;
    bool tooLarge = false;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Tested after each chunk, so memory overshoots the limit by at most 64 KiB; a file of
        // exactly MaxBytes passes.
        if (bytes.size() > static_cast<std::size_t>(MaxBytes)) {
            tooLarge = true;
            break;
        }
    }
    // A read of 0 means end or error alike; only the stream can tell which, and only before it is
    // closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge || failed) {
        why = tooLarge ? "too large for a replay" : "it cannot be read";
        return false;
    }
    return ReplayData::read(bytes, out, why);
}
