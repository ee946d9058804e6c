#include "platform/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

const char* const fileName = "quillamo.sqlite3";
// The integer or the byte string of a key is the one value column, typed by SQLite.
const char* const createTable = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
const char* const selectValue = "SELECT value FROM kv WHERE key = ?1";
const char* const upsertValue = "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
const char* const deleteValue = "DELETE FROM kv WHERE key = ?1";
// Another process (the record inspector) may hold the file for a moment.
const int busyTimeoutMs = 2000;

// One prepared statement, finalized on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (db != nullptr && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool bindKey(const std::string& key)
    {
        return stmt != nullptr
            && sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return stmt; }

private:
    sqlite3_stmt* stmt = nullptr;
};

bool fitsInt(sqlite3_int64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

int removeIfPresent(const std::string& path)
{
    if (std::remove(path.c_str()) == 0 || errno == ENOENT) {
        return 0;
    }
    return errno;
}

} // namespace

KeyValueStore& KeyValueStore::getInstance()
{
    static KeyValueStore instance;
    return instance;
}

KeyValueStore::~KeyValueStore()
{
    close();
}

KeyValueStore::Batch::Batch()
    : store(KeyValueStore::getInstance()), exceptionsAtStart(std::uncaught_exceptions())
{
    store.beginBatch();
}

KeyValueStore::Batch::~Batch()
{
    if (!ended) {
        store.endBatch(std::uncaught_exceptions() > exceptionsAtStart);
    }
}

bool KeyValueStore::Batch::end(bool keep)
{
    if (!ended) {
        ended = true;
        succeeded = store.endBatch(!keep);
    }
    return succeeded;
}

void KeyValueStore::beginBatch()
{
    if (batchDepth++ == 0) {
        // IMMEDIATE takes the write lock now, waiting out a reader as any set does,
        // so no write of the batch can meet a lock it cannot get.
        batchFailed = readOnly || !open() || !execute("BEGIN IMMEDIATE");
    }
}

bool KeyValueStore::endBatch(bool abandon)
{
    batchFailed = batchFailed || abandon;
    if (--batchDepth > 0) {
        return !batchFailed;
    }
    const bool committed = !batchFailed && execute("COMMIT");
    // SQLite may have rolled back by itself after a failed write; a refused commit
    // (a reader holding on) leaves the transaction open.
    if (!committed && db != nullptr && sqlite3_get_autocommit(db) == 0) {
        execute("ROLLBACK");
    }
    batchFailed = false;
    return committed;
}

sqlite3* KeyValueStore::writer()
{
    return !readOnly && !batchFailed && open() ? db : nullptr;
}

bool KeyValueStore::wrote(bool done)
{
    if (!done && batchDepth > 0) {
        batchFailed = true;
    }
    return done;
}

void KeyValueStore::setDirectory(const std::string& dir)
{
    KeyValueStore& store = getInstance();
    store.close();
    store.directory = dir;
}

void KeyValueStore::setReadOnly(bool readOnly)
{
    KeyValueStore& store = getInstance();
    store.close();
    store.readOnly = readOnly;
}

std::string KeyValueStore::defaultDirectory()
{
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/quillamo";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/quillamo";
}

bool KeyValueStore::prepareDirectory(std::string& why) const
{
    const std::filesystem::path dir = std::filesystem::path(getFilePath()).parent_path();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    std::error_code notDirectory;
    if (!std::filesystem::is_directory(dir, notDirectory)) {
        const std::error_code& cause = error ? error : notDirectory;
        why = dir.string() + ": " + (cause ? cause.message() : std::string("not a directory"));
        return false;
    }
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        why = dir.string() + ": " + std::generic_category().message(errno);
        return false;
    }
    return true;
}

std::string KeyValueStore::getFilePath() const
{
    return (directory.empty() ? defaultDirectory() : directory) + "/" + fileName;
}

bool KeyValueStore::fileExists() const
{
    std::error_code error;
    return std::filesystem::exists(getFilePath(), error);
}

bool KeyValueStore::open()
{
    if (db != nullptr) {
        return true;
    }
    const std::string path = getFilePath();
    if (readOnly && !fileExists()) {
        return false;
    }
    if (!readOnly) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    }
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        close();
        return false;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // A rollback journal keeps the store in one file at rest; FULL syncs it on every
    // commit, so a committed set survives a power cut as well as a crash. A read-only
    // store only checks that the file is a database it can read.
    const bool usable = readOnly ? execute("SELECT count(*) FROM sqlite_master")
                                 : execute("PRAGMA journal_mode = DELETE") && execute("PRAGMA synchronous = FULL")
                                       && execute(createTable);
    if (!usable) {
        close();
    }
    return usable;
}

bool KeyValueStore::execute(const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void KeyValueStore::close()
{
    // Closing drops an open transaction, and with it every write of the batch.
    if (batchDepth > 0) {
        batchFailed = true;
    }
    sqlite3_close_v2(db);
    db = nullptr;
}

int KeyValueStore::getInteger(const std::string& key, int defaultValue)
{
    Statement select(open() ? db : nullptr, selectValue);
    if (!select.bindKey(key) || sqlite3_step(select.get()) != SQLITE_ROW
        || sqlite3_column_type(select.get(), 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(select.get(), 0);
    return fitsInt(value) ? static_cast<int>(value) : defaultValue;
}

bool KeyValueStore::getBytes(const std::string& key, Bytes& value)
{
    Statement select(open() ? db : nullptr, selectValue);
    if (!select.bindKey(key) || sqlite3_step(select.get()) != SQLITE_ROW
        || sqlite3_column_type(select.get(), 0) != SQLITE_BLOB) {
        return false;
    }
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.get(), 0));
    const int size = sqlite3_column_bytes(select.get(), 0);
    value.assign(data, data + size);
    return true;
}

bool KeyValueStore::setInteger(const std::string& key, int value)
{
    Statement upsert(writer(), upsertValue);
    return wrote(upsert.bindKey(key) && sqlite3_bind_int64(upsert.get(), 2, value) == SQLITE_OK
                 && sqlite3_step(upsert.get()) == SQLITE_DONE);
}

bool KeyValueStore::setBytes(const std::string& key, const Bytes& value)
{
    Statement upsert(writer(), upsertValue);
    if (!upsert.bindKey(key)) {
        return wrote(false);
    }
    // An empty blob must still be a blob: binding a null pointer would store NULL.
    const int bound = value.empty()
        ? sqlite3_bind_zeroblob(upsert.get(), 2, 0)
        : sqlite3_bind_blob(upsert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    return wrote(bound == SQLITE_OK && sqlite3_step(upsert.get()) == SQLITE_DONE);
}

bool KeyValueStore::deleteKey(const std::string& key)
{
    Statement remove(writer(), deleteValue);
    return wrote(remove.bindKey(key) && sqlite3_step(remove.get()) == SQLITE_DONE);
}

bool KeyValueStore::flush()
{
    return open();
}

int KeyValueStore::deleteFile()
{
    close();
    if (readOnly) {
        return EROFS;
    }
    const std::string path = getFilePath();
    // A journal left by a crash would otherwise be played into the next, new file.
    const int journalError = removeIfPresent(path + "-journal");
    const int fileError = removeIfPresent(path);
    return fileError != 0 ? fileError : journalError;
}
