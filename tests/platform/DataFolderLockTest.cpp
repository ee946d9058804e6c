#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/host/DataFolderLock.h"

namespace {

using State = engine::DataFolderLock::State;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillamo-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        store = dir + "/quillamo.sqlite3";
    }
    void TearDown() override
    {
        chmod(dir.c_str(), 0755);
        std::filesystem::remove_all(dir);
    }

    std::string dir;
    std::string store;
    std::string why;
};

TEST_F(DataFolderLockTest, TheLockFileLiesBesideTheStore)
{
    EXPECT_EQ(engine::DataFolderLock::lockFileOf("/data/quillamo/quillamo.sqlite3"), "/data/quillamo/quillamo.lock");
}

// flock() locks belong to an open file, so a second lock of the same process meets
// the first as another game's would.
TEST_F(DataFolderLockTest, ASecondLockIsRefusedUntilTheFirstIsLetGo)
{
    {
        engine::DataFolderLock first;
        ASSERT_EQ(first.take(store, why), State::Held) << why;
        engine::DataFolderLock second;
        EXPECT_EQ(second.take(store, why), State::TakenElsewhere);
        EXPECT_EQ(why, "another game is already running on the records in " + dir);
    }
    engine::DataFolderLock again;
    EXPECT_EQ(again.take(store, why), State::Held) << why;
}

// A game killed while it holds the lock leaves nothing that stops the next one.
TEST_F(DataFolderLockTest, AKilledHolderLeavesNoStaleLock)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::DataFolderLock held;
        std::string childWhy;
        const char answer = held.take(store, childWhy) == State::Held ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    engine::DataFolderLock meanwhile;
    EXPECT_EQ(meanwhile.take(store, why), State::TakenElsewhere);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    engine::DataFolderLock after;
    EXPECT_EQ(after.take(store, why), State::Held) << why;
    close(ready[0]);
    close(ready[1]);
}

// A program the game starts (the browser for a page) must not hold the lock on.
TEST_F(DataFolderLockTest, TheLockFileIsNotInheritedByProgramsTheGameStarts)
{
    const int before = open("/dev/null", O_RDONLY);
    close(before);
    engine::DataFolderLock lock;
    ASSERT_EQ(lock.take(store, why), State::Held) << why;
    // The lock took the lowest free descriptor.
    EXPECT_TRUE(fcntl(before, F_GETFD) & FD_CLOEXEC);
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldALockFileIsSaid)
{
    const std::string missing = dir + "/missing/quillamo.sqlite3";
    engine::DataFolderLock lock;
    EXPECT_EQ(lock.take(missing, why), State::Unavailable);
    EXPECT_NE(why.find(dir + "/missing/quillamo.lock"), std::string::npos) << why;
}

}  // namespace
