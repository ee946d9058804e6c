#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// The game's persistent key-value store: integers and byte strings by key, kept in
// one SQLite file. Every set is its own committed transaction, so a crash or a power
// cut leaves a key with its old value or its new one, never a torn file. A save
// that writes several keys opens a Batch around them, so that they land together
// or not at all, with one synced commit instead of one per key.
//
// The connection opens lazily on first use. The file lives in the data directory:
// setDirectory() (the hosts' --data-dir), else $XDG_DATA_HOME/<name>/, else
// ~/.local/share/<name>/ (HOME, else the account's home folder; none: no file), and is called <name>.sqlite3, the name being the one the
// game hands over at start-up (setName); the directory is created when the file is first opened
// for writing. A file SQLite cannot read is set aside and a fresh one started
// (setAsideFile). Main thread only.
class KeyValueStore {
public:
    using Bytes = std::vector<std::uint8_t>;

    // A scope whose sets and deletes make one transaction: the end of the outermost
    // scope commits them all at once, and a crash before that leaves every key as
    // it was. Reads inside see the batch's own writes. Scopes nest; an inner one
    // joins the outer. After a failed write (or a close) inside a batch, every later
    // write of it fails at once and the end rolls the whole batch back. Leaving the
    // scope by an exception rolls back too.
    class Batch {
    public:
        Batch();
        ~Batch();
        // Ends the scope once (later calls repeat the answer). `keep` false says the
        // caller's own part failed: the whole batch rolls back. True when kept, every
        // write succeeded and, for the outermost scope, the commit did; an inner
        // scope's true still depends on the outer scope's commit.
        bool end(bool keep = true);

        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& store_;
        const int exceptionsAtStart_;
        bool ended_ = false;
        bool succeeded_ = false;
    };

    static KeyValueStore& getInstance();

    // Moves the store to another directory; an open connection closes first.
    static void setDirectory(const std::string& dir);
    // The game's name, which names its folder under the data home and its file. The
    // store opens nothing until it has one.
    static void setName(const std::string& name);
    // Called after every write that reached the file: a set or delete outside a
    // batch, an outermost batch's commit, the file's removal. A host whose files live
    // in memory until copied out (the browser's) copies them out then.
    static void setCommitListener(std::function<void()> listener);
    // A read-only store never creates, changes or deletes anything; a missing file
    // reads as an empty store. Closes an open connection.
    static void setReadOnly(bool readOnly);

    // defaultValue when the key holds no integer (absent, a byte string, or a stored
    // number outside the range of int).
    int getInteger(const std::string& key, int defaultValue = 0);
    // The whole stored integer, 64 bits; defaultValue when the key holds none.
    std::int64_t getWideInteger(const std::string& key, std::int64_t defaultValue = 0);
    bool setInteger(const std::string& key, int value);

    // False when the key holds no byte string; `value` is then unchanged.
    bool getBytes(const std::string& key, Bytes& value);
    bool setBytes(const std::string& key, const Bytes& value);

    bool deleteKey(const std::string& key);
    // A set outside a batch is durable when it returns, one inside when the batch
    // ends; flush reports whether the store is usable (the file opens), so a caller
    // that flushes learns of a broken store.
    bool flush();

    // Makes the data directory if need be and checks that it is one; false with `why`
    // saying what is wrong with it (or that no folder can be found), for the hosts
    // to refuse it. A folder this process may not write in passes: the records are
    // read from it and said to be unsaved, as in a read-only file. A home found only
    // in the password database is said on standard error.
    bool prepareDirectory(std::string& why) const;

    // Whether a write would land now: false when the store is read-only, its file or
    // folder refuses writes or the disk is full. Probed with a write rolled back at once.
    bool canWrite();
    // A store file SQLite could not read (cut short, not a database, a directory, a
    // foreign kv table) is renamed to "<file>.unreadable-<date>-<time>" beside the new
    // one, never deleted, and said once on standard error. The name it got, or empty.
    const std::string& setAsideFile() const;
    // The file is there but this process may not read it (its permissions, or its
    // folder's): the records are not lost, only out of reach, and are left alone.
    bool readRefused() const;
    // Why the file could not be opened the last time it was tried, or empty.
    const std::string& openError() const;
    // A journal lies beside the file: a crash mid-write left it, or a write is going on.
    bool journalPending() const;

    std::string getFilePath() const;
    // The folder the file lives in, for what the game keeps beside its keys (the
    // replays); empty while the store has no name or is read-only, which keep nothing.
    std::string writableFolder() const;
    bool fileExists() const;
    // Closes the connection and removes the file (with any journal SQLite left
    // behind). Returns 0 on success or when there was no file, else the errno of
    // the failed removal. The next use creates a fresh, empty file.
    int deleteFile();

    // Closes the connection; the next use reopens it. Needed before fork().
    void close();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

private:
    KeyValueStore() = default;
    ~KeyValueStore();

    enum class Opening { Done, Unreadable, Failed };

    bool open();
    Opening connect(const std::string& path, std::string& why);
    Opening checkReadable(std::string& why);
    bool hasTable() const;
    // Why the last call on the connection failed, and whether the file is to blame.
    Opening failure(std::string& why) const;
    int openFlags(const std::string& path) const;
    bool setAside(const std::string& path, const std::string& why);
    bool execute(const char* sql);
    // The connection a write may use, or null: read-only, unopenable, or inside a
    // batch that has already failed.
    sqlite3* writer();
    // Passes a write's result on; a failure inside a batch fails the batch.
    bool wrote(bool done);
    void beginBatch();
    bool endBatch(bool abandon);
    void committed() const;

    // Empty when no folder can be found; `fromAccount` says the home came from the
    // password database.
    std::string defaultDirectory(bool* fromAccount = nullptr) const;

    sqlite3* db_ = nullptr;
    std::string directory_;
    std::string name_;
    bool readOnly_ = false;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::string setAside_;
    std::string openError_;
    std::function<void()> commitListener_;
};

}  // namespace engine
