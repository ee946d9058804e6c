/*
 * Exercises a key-value store kept in an SQLite file: values and their kinds, deletion, where the
 * file goes, files that cannot be used, batches and the commit listener. Directory, read-only mode
 * and listener are set by static calls, while reads and writes go through store(). A test calls
 * close() when the next access should come from the file, since the store opens again by itself on
 * use. Where a test must know what is really on disk, it reads the raw bytes or looks through a
 * separate StoreFile.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "support/StoreFile.h"
#include "support/TempDataDir.h"

namespace {

using Bytes = engine::KeyValueStore::Bytes;

// Goes round the store and reads the raw bytes, so that files can be compared exactly. Binary mode
// keeps them unconverted. A file that cannot be opened gives an empty string.
std::string fileContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KeyValueStoreTest : public TempDataDir {};

TEST_F(KeyValueStoreTest, AbsentKeyReadsAsDefaultAndLeavesOutputAlone)
{
    EXPECT_EQ(store().getInteger("OperationMode"), 0);
    EXPECT_EQ(store().getInteger("OperationMode", 42), 42);
    Bytes value = {1, 2, 3};
    // A miss is told by the return value alone, so a caller can fill in its default beforehand and
    // keep it.
    EXPECT_FALSE(store().getBytes("CUMULATIVE", value));
    EXPECT_EQ(value, (Bytes{1, 2, 3}));
}

TEST_F(KeyValueStoreTest, IntegersSurviveReopening)
{
    const int cases[] = {0, 1, 2, -1, INT_MIN, INT_MAX};
    for (const int value : cases) {
        ASSERT_TRUE(store().setInteger("n", value));
        // Without the close, the value could come from the open connection and prove nothing about
        // the file. The default of 7 is none of the cases, so a lost value cannot pass for a
        // stored one.
        store().close();
        EXPECT_EQ(store().getInteger("n", 7), value);
    }
}

TEST_F(KeyValueStoreTest, ByteStringsSurviveReopening)
{
    // An empty value is still a value: getBytes() must return true for it. Zero bytes inside a
    // value must not cut it short, and the last case is far larger than the others.
    const std::vector<Bytes> cases = {
        {},
        {0},
        {0, 0xFF, 0, 0x27, 0x22, 0x5C},
        Bytes(100000, 0xA5),
    };
    for (const Bytes& value : cases) {
        ASSERT_TRUE(store().setBytes("b", value));
        store().close();
        // Starts with content that matches no case, so the read has to replace it, also with an
        // empty value.
        Bytes read = {9};
        ASSERT_TRUE(store().getBytes("b", read)) << value.size();
        EXPECT_EQ(read, value);
    }
}

TEST_F(KeyValueStoreTest, KeysAreDataNeverSql)
{
    const std::vector<std::string> keys = {
        "STANDARD_RANKING_0", "'; DROP TABLE kv; --", "\" OR 1=1 --", "", "日本語のキー", "a%b_c",
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // All keys are written before the first is read, so two keys treated as one would show up
        // as an overwritten value. The added 100 keeps every value apart from the default 0:
        // "a%b_c", at index 5, must read 105.
        ASSERT_TRUE(store().setInteger(keys[i], static_cast<int>(i) + 100)) << keys[i];
    }
    store().close();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store().getInteger(keys[i]), static_cast<int>(i) + 100) << keys[i];
    }
}

TEST_F(KeyValueStoreTest, ASetReplacesTheValueAndItsKind)
{
    ASSERT_TRUE(store().setInteger("k", 5));
    ASSERT_TRUE(store().setBytes("k", {1, 2}));
    // A key has one value of one kind. After the byte string replaces the 5, an integer read finds
    // nothing of its kind and gives the default, neither the old 5 nor a conversion of the bytes.
    EXPECT_EQ(store().getInteger("k", -1), -1);
    ASSERT_TRUE(store().setInteger("k", 6));
    Bytes value;
    EXPECT_FALSE(store().getBytes("k", value));
    EXPECT_EQ(store().getInteger("k"), 6);
}

TEST_F(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey)
{
    ASSERT_TRUE(store().setBytes("a", {1}));
    ASSERT_TRUE(store().setBytes("b", {2}));
    EXPECT_TRUE(store().deleteKey("a"));
    // Deleting a key that was never set counts as success, since the key is absent afterwards
    // either way.
    EXPECT_TRUE(store().deleteKey("never-set"));
    Bytes value;
    EXPECT_FALSE(store().getBytes("a", value));
    EXPECT_TRUE(store().getBytes("b", value));
    EXPECT_EQ(value, Bytes{2});
}

TEST_F(KeyValueStoreTest, DeleteFileRemovesEverythingAndTheNextSetStartsAfresh)
{
    EXPECT_EQ(store().getFilePath(), dir + "/quillamo.sqlite3");
    EXPECT_FALSE(store().fileExists());
    // The result is an error code, with 0 for success. Having no file to remove is no error.
    EXPECT_EQ(store().deleteFile(), 0);
    ASSERT_TRUE(store().setInteger("k", 1));
    EXPECT_TRUE(store().fileExists());

    EXPECT_EQ(store().deleteFile(), 0);
    EXPECT_FALSE(store().fileExists());
    // The deletion must reach the open store as well as the disk, or the old 1 would still be read
    // here.
    EXPECT_EQ(store().getInteger("k", -1), -1);
    ASSERT_TRUE(store().setInteger("j", 2));
    EXPECT_EQ(store().getInteger("j"), 2);
}

TEST_F(KeyValueStoreTest, DeleteFileReportsTheErrorOfAFailedRemoval)
{
    // A directory in the file's place cannot be removed as a file.
    std::filesystem::create_directories(store().getFilePath() + "/inside");
    EXPECT_TRUE(store().fileExists());
    // The entry inside matters: std::remove() can remove an empty directory, but not one that
    // holds something.
    EXPECT_NE(store().deleteFile(), 0);
}

// HOME unset, empty or relative would put the records wherever the game was started
// from: the account's home from the password database stands in for it.
TEST_F(KeyValueStoreTest, DefaultDirectoryFollowsXdgThenHomeThenTheAccountsHome)
{
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const std::string home = dir + "/home";
    // The expected path comes from the same password entry that the fallback is meant to use, so
    // the test holds under any account.
    const std::string account = getpwuid(getuid())->pw_dir;
    // Only absolute values count. With XDG_DATA_HOME relative, an absolute HOME decides; with both
    // relative, the account's home does. The .local/share part is added below a home directory but
    // not below XDG_DATA_HOME.
    const Case cases[] = {
        {"/xdg/data", home.c_str(), "/xdg/data/quillamo/quillamo.sqlite3"},
        {"relative/ignored", home.c_str(), home + "/.local/share/quillamo/quillamo.sqlite3"},
        {nullptr, home.c_str(), home + "/.local/share/quillamo/quillamo.sqlite3"},
        {nullptr, nullptr, account + "/.local/share/quillamo/quillamo.sqlite3"},
        {nullptr, "", account + "/.local/share/quillamo/quillamo.sqlite3"},
        {"relative/ignored", "relative/home", account + "/.local/share/quillamo/quillamo.sqlite3"},
        {"/xdg/data", nullptr, "/xdg/data/quillamo/quillamo.sqlite3"},
    };
    engine::KeyValueStore::setDirectory("");
    const auto setOrUnset = [](const char* name, const char* value) {
        // setenv() needs a string, so a null pointer in the table means that the variable is
        // removed, which differs from setting it to nothing.
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    for (const Case& c : cases) {
        setOrUnset("XDG_DATA_HOME", c.xdg);
        setOrUnset("HOME", c.home);
        // Nothing is closed or reset between cases, so the path has to follow the environment as
        // it is at each call.
        EXPECT_EQ(store().getFilePath(), c.expected)
            << "XDG_DATA_HOME " << (c.xdg ? c.xdg : "unset") << ", HOME " << (c.home ? c.home : "unset");
    }
}

// The file is there, but this user may not read it: nothing is set aside or
// written, and the store says why it reads as empty (as root every file is readable).
TEST_F(KeyValueStoreTest, AFileThisUserMayNotReadIsSaidAndLeftAlone)
{
    ASSERT_TRUE(store().setInteger("k", 3));
    store().close();
    EXPECT_FALSE(store().readRefused());
    // Root passes the permission checks, so the chmod below would refuse it nothing. The checks
    // above still run for root.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    // Permissions are checked when a file is opened, so this works only because the store was
    // closed before.
    chmod(store().getFilePath().c_str(), 0);
    EXPECT_TRUE(store().readRefused());
    EXPECT_EQ(store().getInteger("k", -1), -1);
    EXPECT_FALSE(store().setInteger("k", 4));
    EXPECT_FALSE(store().canWrite());
    EXPECT_TRUE(store().setAsideFile().empty());
    chmod(store().getFilePath().c_str(), 0644);
    // The store recovers without being told to, once the file can be read. Reading 3 also shows
    // that the refused 4 never arrived.
    EXPECT_EQ(store().getInteger("k", -1), 3);
}

// A reader makes no table: a file without one (a first start killed before its first
// commit leaves it empty) reads as a store without records, and stays as it was.
TEST_F(KeyValueStoreTest, AReaderTakesAFileWithoutTheTableForAnEmptyStore)
{
    std::filesystem::create_directories(dir);
    // Opening the stream creates the file, and nothing is written to it, so it has a length of
    // zero.
    std::ofstream(store().getFilePath()).flush();
    engine::KeyValueStore::setReadOnly(true);
    // In read-only mode flush() serves as a probe: true means that the store could be opened, and
    // openError() gives the reason if not.
    EXPECT_TRUE(store().flush()) << store().openError();
    EXPECT_EQ(store().getInteger("k", 5), 5);
    Bytes value;
    EXPECT_FALSE(store().getBytes("k", value));
    store().close();
    // Still zero bytes, so the reader added neither a table nor an SQLite header.
    EXPECT_EQ(std::filesystem::file_size(store().getFilePath()), 0u);
    EXPECT_TRUE(store().setAsideFile().empty());
}

TEST_F(KeyValueStoreTest, TheDataDirectoryIsCreatedOnFirstUse)
{
    const std::string nested = dir + "/a/b";
    engine::KeyValueStore::setDirectory(nested);
    // Naming a directory does not create it; the first write does, with both missing levels.
    EXPECT_FALSE(std::filesystem::exists(nested));
    ASSERT_TRUE(store().setInteger("k", 3));
    EXPECT_TRUE(std::filesystem::is_regular_file(nested + "/quillamo.sqlite3"));
}

TEST_F(KeyValueStoreTest, ReadOnlyStoreNeverCreatesOrChangesAnything)
{
    engine::KeyValueStore::setReadOnly(true);
    // With no file at all, a reader gets the default and must not leave a file behind, which the
    // check of fileExists() confirms.
    EXPECT_EQ(store().getInteger("k", 4), 4);
    EXPECT_FALSE(store().setInteger("k", 1));
    EXPECT_FALSE(store().fileExists());

    engine::KeyValueStore::setReadOnly(false);
    ASSERT_TRUE(store().setBytes("k", {7, 8}));
    // Taken while the store is still writable but has nothing more to write; the refused changes
    // below are measured against it.
    const std::string before = fileContent(store().getFilePath());

    engine::KeyValueStore::setReadOnly(true);
    Bytes value;
    EXPECT_TRUE(store().getBytes("k", value));
    EXPECT_EQ(value, (Bytes{7, 8}));
    EXPECT_FALSE(store().setBytes("k", {9}));
    EXPECT_FALSE(store().deleteKey("k"));
    EXPECT_NE(store().deleteFile(), 0);
    // Closing first gives a pending change its chance to reach the disk before the files are
    // compared.
    store().close();
    EXPECT_EQ(fileContent(store().getFilePath()), before);
}

TEST_F(KeyValueStoreTest, AStoreThatCannotWriteSaysSo)
{
    // A data directory below a regular file cannot be created: a real failure, as
    // root too.
    makeStoreUnwritable();
    EXPECT_FALSE(store().setInteger("k", 1));
    EXPECT_FALSE(store().setBytes("k", {1}));
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(store().canWrite());
    // Failing to open does not make reads fail loudly: they give the default, so a caller has to
    // ask canWrite() to tell the difference from an empty store.
    EXPECT_EQ(store().getInteger("k", -5), -5);
}

// Each file SQLite cannot use as the store is renamed aside, kept byte for byte,
// and a fresh store takes its place; a reader only reports it unreadable.
TEST_F(KeyValueStoreTest, AnUnreadableFileIsSetAsideAndAFreshStoreStarted)
{
    ASSERT_TRUE(store().setBytes("k", Bytes(5000, 7)));
    store().close();
    // Read after the close, so this is a complete store for the first case to cut in half.
    const std::string good = fileContent(store().getFilePath());
    const struct {
        const char* name;
        std::function<void(const std::string& path)> spoil;
    } cases[] = {
        {"cut in half", [&](const std::string& path) { std::ofstream(path, std::ios::binary) << good.substr(0, good.size() / 2); }},
        {"random bytes", [](const std::string& path) {
             // The noise comes from a small generator with a fixed seed, so each run spoils the
             // file with the same bytes.
             std::string noise(8192, '\0');
             unsigned state = 12345;
             for (char& c : noise) {
                 state = state * 1103515245u + 12345u;
                 c = static_cast<char>(state >> 16);
             }
             std::ofstream(path, std::ios::binary) << noise;
         }},
        {"a directory", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        {"foreign kv table", [](const std::string& path) {
             // SQLite can open this file without complaint. Its table has the store's name but
             // other columns, so a check that only looked for a table called kv would accept it.
             std::ofstream{path};
             StoreFile other(path);
             ASSERT_TRUE(other.execute("CREATE TABLE kv (name TEXT, payload BLOB)"));
         }},
    };
    for (const auto& c : cases) {
        const std::string place = dir + "/" + c.name;
        engine::KeyValueStore::setDirectory(place);
        const std::string path = store().getFilePath();
        std::filesystem::create_directories(place);
        c.spoil(path);
        // A directory has no bytes to compare, so its string stays empty and the comparison at the
        // end is skipped.
        const std::string spoiled = std::filesystem::is_directory(path) ? std::string() : fileContent(path);

        // The reader has to come first, while the spoiled file is still in place. Once a writer
        // has been here, there is a good store at that path and nothing left to report.
        engine::KeyValueStore::setReadOnly(true);
        EXPECT_FALSE(store().flush()) << c.name;
        EXPECT_TRUE(store().setAsideFile().empty()) << c.name;
        engine::KeyValueStore::setReadOnly(false);

        // This first write moves the bad file aside and starts the new one, and still succeeds
        // itself.
        ASSERT_TRUE(store().setInteger("n", 3)) << c.name;
        EXPECT_EQ(store().getInteger("n"), 3) << c.name;
        EXPECT_TRUE(store().canWrite()) << c.name;
        const std::string aside = store().setAsideFile();
        // Only the start of the name is fixed here; what follows the dash is left open.
        EXPECT_EQ(aside.rfind(path + ".unreadable-", 0), 0u) << c.name << ": " << aside;
        ASSERT_TRUE(std::filesystem::exists(aside)) << c.name;
        if (!spoiled.empty()) {
            EXPECT_EQ(fileContent(aside), spoiled) << c.name;
        }
    }
}

TEST_F(KeyValueStoreTest, ABatchCommitsOnceAtTheEndOfTheOutermostScope)
{
    // Committed before the batch, so that its deletion inside the batch can be seen to wait too.
    ASSERT_TRUE(store().setInteger("old", 1));
    // A second view of the same file, separate from the store, which shows only what has been
    // committed.
    StoreFile file(store().getFilePath());
    {
        engine::KeyValueStore::Batch outer;
        ASSERT_TRUE(store().setInteger("a", 1));
        {
            engine::KeyValueStore::Batch inner;
            ASSERT_TRUE(store().setBytes("b", {2}));
            ASSERT_TRUE(store().deleteKey("old"));
            // The inner end() reports that its writes were accepted, not that they are on disk.
            // They wait for the outer scope, as the checks below show.
            EXPECT_TRUE(inner.end());
        }
        EXPECT_FALSE(file.holds("a") || file.holds("b")) << "the inner scope joined the outer one";
        EXPECT_TRUE(file.holds("old"));
        EXPECT_EQ(store().getInteger("a"), 1) << "the batch reads its own writes";
        EXPECT_TRUE(outer.end());
        EXPECT_TRUE(outer.end()) << "ending again repeats the answer";
    }
    EXPECT_TRUE(file.holds("a") && file.holds("b"));
    EXPECT_FALSE(file.holds("old"));

    ASSERT_TRUE(store().setInteger("alone", 3));
    EXPECT_TRUE(file.holds("alone")) << "a set outside a batch commits by itself";
}

TEST_F(KeyValueStoreTest, AFailedBatchLeavesEveryKeyAsBefore)
{
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore::Batch& inner)> failInside;
    };
    // Four ways to fail inside the inner scope. Closing the connection is the subtle one: the next
    // write must not reopen the store and commit by itself while the batch is still in force.
    const Case cases[] = {
        {"refused write", [this](engine::KeyValueStore::Batch&) { EXPECT_FALSE(store().setInteger("refused", 1)); }},
        {"connection closed", [this](engine::KeyValueStore::Batch&) { store().close(); }},
        {"exception", [](engine::KeyValueStore::Batch&) { throw std::runtime_error("out"); }},
        {"caller's own failure", [](engine::KeyValueStore::Batch& inner) { EXPECT_FALSE(inner.end(false)); }},
    };
    ASSERT_TRUE(store().setInteger("a", 1));
    ASSERT_TRUE(store().setBytes("b", {1}));
    // Makes the file turn down writes to the key named here, which the first case relies on.
    StoreFile(store().getFilePath()).refuse("refused");
    for (const Case& c : cases) {
        try {
            engine::KeyValueStore::Batch outer;
            ASSERT_TRUE(store().setInteger("a", 2)) << c.name;
            // Declared in the same block as outer, so it is destroyed first. When a case throws,
            // neither end() is reached, and leaving the scopes has to undo the work.
            engine::KeyValueStore::Batch inner;
            c.failInside(inner);
            EXPECT_FALSE(store().setBytes("b", {2})) << c.name << ": a failed batch takes no more writes";
            EXPECT_FALSE(inner.end()) << c.name;
            // The failure belongs to the inner scope, yet the outer one has to report it too,
            // because both share one commit.
            EXPECT_FALSE(outer.end()) << c.name;
        } catch (const std::runtime_error&) {
        }
        store().close();
        // The batch had set a to 2. Reading 1 after the reopen shows that the write made before
        // the failure was undone as well.
        EXPECT_EQ(store().getInteger("a"), 1) << c.name;
        Bytes b;
        EXPECT_TRUE(store().getBytes("b", b)) << c.name;
        EXPECT_EQ(b, Bytes{1}) << c.name;

        // A batch that still counted as open, or as failed, would refuse this write or lose it at
        // the close.
        ASSERT_TRUE(store().setInteger("after", 4)) << c.name << ": the next set stands alone again";
        store().close();
        EXPECT_EQ(store().getInteger("after"), 4) << c.name;
    }
}

// The listener hears of every write that reached the file, once, and of nothing else:
// the browser copies the records out when it does.
TEST_F(KeyValueStoreTest, TheCommitListenerHearsOfEachWriteThatReachedTheFile)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        int commits;
    };
    // The cases run in order on one store and build on each other: the delete removes what the
    // first set wrote, and the read then finds its default of 3.
    const Case cases[] = {
        {"a set", [this] { EXPECT_TRUE(store().setInteger("a", 1)); }, 1},
        {"a byte string", [this] { EXPECT_TRUE(store().setBytes("b", {1})); }, 1},
        {"a delete", [this] { EXPECT_TRUE(store().deleteKey("a")); }, 1},
        {"a read", [this] { EXPECT_EQ(store().getInteger("a", 3), 3); }, 0},
        {"a batch of three, nested",
         [this] {
             // Three writes in two scopes make a single commit at outer.end(), so one call is
             // expected and not three.
             engine::KeyValueStore::Batch outer;
             EXPECT_TRUE(store().setInteger("a", 2));
             {
                 engine::KeyValueStore::Batch inner;
                 EXPECT_TRUE(store().setInteger("c", 3));
                 EXPECT_TRUE(store().deleteKey("b"));
             }
             EXPECT_TRUE(outer.end());
         },
         1},
        {"a batch rolled back",
         [this] {
             engine::KeyValueStore::Batch batch;
             // Inside a batch, true means only that the write was accepted. The rollback discards
             // it, so the listener stays silent.
             EXPECT_TRUE(store().setInteger("a", 4));
             EXPECT_FALSE(batch.end(false));
         },
         0},
        {"a read-only set",
         [this] {
             engine::KeyValueStore::setReadOnly(true);
             EXPECT_FALSE(store().setInteger("a", 5));
             engine::KeyValueStore::setReadOnly(false);
         },
         0},
        {"the file removed", [this] { EXPECT_EQ(store().deleteFile(), 0); }, 1},
    };
    int heard = 0;
    engine::KeyValueStore::setCommitListener([&heard] { ++heard; });
    for (const Case& c : cases) {
        // Counting starts again for each case, so its number stands for that case alone.
        heard = 0;
        c.act();
        EXPECT_EQ(heard, c.commits) << c.name;
    }
    // The listener refers to the local counter and is held by the class, so it has to go before
    // this function returns.
    engine::KeyValueStore::setCommitListener(nullptr);
}

TEST_F(KeyValueStoreTest, ABatchOnAStoreThatCannotWriteFails)
{
    engine::KeyValueStore::setReadOnly(true);
    engine::KeyValueStore::Batch batch;
    // The batch can be opened on a read-only store; the refusal shows in the write and again in
    // end().
    EXPECT_FALSE(store().setInteger("k", 1));
    EXPECT_FALSE(batch.end());
}

} // namespace
