#include "platform/store/KeyValueStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace {

// The integer or the byte string of a key is the one value column, typed by SQLite.
const char* const createTable = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
const char* const selectValue = "SELECT value FROM kv WHERE key = ?1";
const char* const upsertValue = "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
const char* const deleteValue = "DELETE FROM kv WHERE key = ?1";
const char* const probeWrite = "INSERT OR REPLACE INTO kv (key, value) VALUES ('', 0)";
const char* const findTable = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'";
// Another process (the record inspector) may hold the file for a moment.
const int busyTimeoutMs = 2000;

// One prepared statement, finalized on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (db != nullptr && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool bindKey(const std::string& key)
    {
        return stmt_ != nullptr
            && sqlite3_bind_text(stmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool fitsInt(sqlite3_int64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The home folder the records go under: HOME when it names one, else the account's
// own from the password database (a service or a cron job may start the game
// without HOME), else none. A relative or empty HOME would put them wherever the
// game happened to be started, where the next start does not look.
std::string homeFolder(bool& fromAccount)
{
    fromAccount = false;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* account = getpwuid(getuid());
    if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/') {
        fromAccount = true;
        return account->pw_dir;
    }
    return std::string();
}

int removeIfPresent(const std::string& path)
{
    if (std::remove(path.c_str()) == 0 || errno == ENOENT) {
        return 0;
    }
    return errno;
}

} // namespace

namespace engine {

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
    : store_(KeyValueStore::getInstance()), exceptionsAtStart_(std::uncaught_exceptions())
{
    store_.beginBatch();
}

KeyValueStore::Batch::~Batch()
{
    if (!ended_) {
        store_.endBatch(std::uncaught_exceptions() > exceptionsAtStart_);
    }
}

bool KeyValueStore::Batch::end(bool keep)
{
    if (!ended_) {
        ended_ = true;
        succeeded_ = store_.endBatch(!keep);
    }
    return succeeded_;
}

void KeyValueStore::beginBatch()
{
    if (batchDepth_++ == 0) {
        // IMMEDIATE takes the write lock now, waiting out a reader as any set does,
        // so no write of the batch can meet a lock it cannot get.
        batchFailed_ = readOnly_ || !open() || !execute("BEGIN IMMEDIATE");
    }
}

bool KeyValueStore::endBatch(bool abandon)
{
    batchFailed_ = batchFailed_ || abandon;
    if (--batchDepth_ > 0) {
        return !batchFailed_;
    }
    const bool committed = !batchFailed_ && execute("COMMIT");
    // SQLite may have rolled back by itself after a failed write; a refused commit
    // (a reader holding on) leaves the transaction open.
    if (!committed && db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
        execute("ROLLBACK");
    }
    batchFailed_ = false;
    if (committed) {
        this->committed();
    }
    return committed;
}

sqlite3* KeyValueStore::writer()
{
    return !readOnly_ && !batchFailed_ && open() ? db_ : nullptr;
}

bool KeyValueStore::wrote(bool done)
{
    if (!done && batchDepth_ > 0) {
        batchFailed_ = true;
    }
    if (done && batchDepth_ == 0) {
        committed();
    }
    return done;
}

void KeyValueStore::committed() const
{
    if (commitListener_) {
        commitListener_();
    }
}

void KeyValueStore::setCommitListener(std::function<void()> listener)
{
    getInstance().commitListener_ = std::move(listener);
}

void KeyValueStore::setDirectory(const std::string& dir)
{
    KeyValueStore& store = getInstance();
    store.close();
    store.directory_ = dir;
    store.setAside_.clear();
}

void KeyValueStore::setReadOnly(bool readOnly)
{
    KeyValueStore& store = getInstance();
    store.close();
    store.readOnly_ = readOnly;
}

void KeyValueStore::setName(const std::string& name)
{
    KeyValueStore& store = getInstance();
    store.close();
    store.name_ = name;
}

std::string KeyValueStore::defaultDirectory(bool* fromAccount) const
{
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/" + name_;
    }
    bool account = false;
    const std::string home = homeFolder(account);
    if (fromAccount != nullptr) {
        *fromAccount = account;
    }
    return home.empty() ? std::string() : home + "/.local/share/" + name_;
}

bool KeyValueStore::prepareDirectory(std::string& why) const
{
    bool fromAccount = false;
    const std::string folder = directory_.empty() ? defaultDirectory(&fromAccount) : directory_;
    if (folder.empty()) {
        why = "no folder: neither XDG_DATA_HOME nor HOME names one and the account has no home folder; give --data-dir DIR";
        return false;
    }
    const std::filesystem::path dir = std::filesystem::path(getFilePath()).parent_path();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    std::error_code notDirectory;
    if (!std::filesystem::is_directory(dir, notDirectory)) {
        const std::error_code& cause = error ? error : notDirectory;
        why = dir.string() + ": " + (cause ? cause.message() : std::string("not a directory"));
        return false;
    }
    if (fromAccount) {
        std::fprintf(stderr, "HOME names no folder: the records are kept under the account's home, in %s\n",
                     folder.c_str());
    }
    // A folder this process may not write in still holds records to play with; the
    // game says that they cannot be saved, as for a read-only file.
    return true;
}

std::string KeyValueStore::getFilePath() const
{
    const std::string dir = directory_.empty() ? defaultDirectory() : directory_;
    return dir.empty() ? std::string() : dir + "/" + name_ + ".sqlite3";
}

std::string KeyValueStore::writableFolder() const
{
    if (name_.empty() || readOnly_) {
        return {};
    }
    return directory_.empty() ? defaultDirectory() : directory_;
}

bool KeyValueStore::fileExists() const
{
    std::error_code error;
    return std::filesystem::exists(getFilePath(), error);
}

bool KeyValueStore::open()
{
    if (db_ != nullptr) {
        return true;
    }
    if (name_.empty()) {
        // A store without the game's name would write a file nobody looks for.
        openError_ = "the data file has no name: the game hands it over at start-up";
        return false;
    }
    const std::string path = getFilePath();
    if (path.empty()) {
        openError_ = "no folder for the records: neither XDG_DATA_HOME nor HOME names one";
        return false;
    }
    if (readOnly_ && !fileExists()) {
        return false;
    }
    std::string why;
    Opening opening = connect(path, why);
    // The records in a file SQLite cannot read are lost to the game either way; kept
    // aside they can still be looked at, and the game goes on recording.
    if (opening == Opening::Unreadable && !readOnly_ && setAside(path, why)) {
        opening = connect(path, why);
    }
    if (opening != Opening::Done) {
        close();
    }
    openError_ = opening == Opening::Done ? std::string() : why;
    return opening == Opening::Done;
}

KeyValueStore::Opening KeyValueStore::connect(const std::string& path, std::string& why)
{
    std::error_code error;
    if (!readOnly_) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    }
    if (std::filesystem::is_directory(path, error)) {
        why = "a directory stands in its place";
        return Opening::Unreadable;
    }
    if (sqlite3_open_v2(path.c_str(), &db_, openFlags(path), nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return Opening::Failed;
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // A rollback journal keeps the store in one file at rest; FULL syncs it on every
    // commit, so a committed set survives a power cut as well as a crash.
    const bool prepared = readOnly_
        || (execute("PRAGMA journal_mode = DELETE") && execute("PRAGMA synchronous = FULL") && execute(createTable));
    if (!prepared) {
        return failure(why);
    }
    return checkReadable(why);
}

// Every page readable and our own table with our own columns: anything else is a
// file the store cannot use, whatever SQLite let us open.
KeyValueStore::Opening KeyValueStore::checkReadable(std::string& why)
{
    Statement check(db_, "PRAGMA quick_check(1)");
    if (check.get() == nullptr || sqlite3_step(check.get()) != SQLITE_ROW) {
        return failure(why);
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::string(verdict) != "ok") {
        why = verdict != nullptr ? verdict : "its pages cannot be checked";
        return Opening::Unreadable;
    }
    // A reader does not create the table: a file without it (a first start killed
    // before its first commit leaves one empty) holds no records, as the game sees it.
    if (readOnly_ && !hasTable()) {
        return Opening::Done;
    }
    const bool ours = Statement(db_, selectValue).get() != nullptr
        && (readOnly_ || (Statement(db_, upsertValue).get() != nullptr && Statement(db_, deleteValue).get() != nullptr));
    if (!ours) {
        why = std::string("its kv table is not the store's: ") + sqlite3_errmsg(db_);
        return Opening::Unreadable;
    }
    return Opening::Done;
}

bool KeyValueStore::hasTable() const
{
    Statement find(db_, findTable);
    return find.get() != nullptr && sqlite3_step(find.get()) == SQLITE_ROW;
}

KeyValueStore::Opening KeyValueStore::failure(std::string& why) const
{
    why = sqlite3_errmsg(db_);
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opening::Unreadable : Opening::Failed;
}

// A reader opens the file for writing only when a crash left a journal behind and it
// may: SQLite then plays the journal back on the first read, which a read-only
// connection cannot, so the committed records show instead of none.
int KeyValueStore::openFlags(const std::string& path) const
{
    if (!readOnly_) {
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    const bool journal = std::filesystem::exists(path + "-journal");
    return journal && access(path.c_str(), W_OK) == 0 && access((path + "-journal").c_str(), W_OK) == 0
        ? SQLITE_OPEN_READWRITE
        : SQLITE_OPEN_READONLY;
}

bool KeyValueStore::setAside(const std::string& path, const std::string& why)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".unreadable-" + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path + ".unreadable-" + stamp + "-" + std::to_string(n);
    }
    close();
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        std::fprintf(stderr, "The records file %s cannot be read (%s) nor moved aside: %s\n", path.c_str(), why.c_str(),
                     error.message().c_str());
        return false;
    }
    // The journal belongs to the old file: played into the new one it would damage it.
    std::filesystem::rename(path + "-journal", aside + "-journal", error);
    setAside_ = aside;
    std::fprintf(stderr, "The records file %s could not be read (%s); it is kept as %s and a new one is started\n",
                 path.c_str(), why.c_str(), aside.c_str());
    return true;
}

bool KeyValueStore::execute(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void KeyValueStore::close()
{
    // Closing drops an open transaction, and with it every write of the batch.
    if (batchDepth_ > 0) {
        batchFailed_ = true;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

int KeyValueStore::getInteger(const std::string& key, int defaultValue)
{
    const std::int64_t value = getWideInteger(key, defaultValue);
    return fitsInt(value) ? static_cast<int>(value) : defaultValue;
}

std::int64_t KeyValueStore::getWideInteger(const std::string& key, std::int64_t defaultValue)
{
    Statement select(open() ? db_ : nullptr, selectValue);
    if (!select.bindKey(key) || sqlite3_step(select.get()) != SQLITE_ROW
        || sqlite3_column_type(select.get(), 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    return sqlite3_column_int64(select.get(), 0);
}

bool KeyValueStore::getBytes(const std::string& key, Bytes& value)
{
    Statement select(open() ? db_ : nullptr, selectValue);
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

bool KeyValueStore::canWrite()
{
    if (batchDepth_ > 0) {
        return !batchFailed_;
    }
    sqlite3* const connection = writer();
    if (connection == nullptr || sqlite3_db_readonly(connection, "main") == 1) {
        return false;
    }
    // A write that is rolled back at once meets what a save would meet (a folder or
    // file that refuses it, a full disk) and leaves nothing behind.
    const bool wrote = execute("BEGIN IMMEDIATE") && execute(probeWrite);
    if (sqlite3_get_autocommit(connection) == 0) {
        execute("ROLLBACK");
    }
    return wrote;
}

const std::string& KeyValueStore::setAsideFile() const
{
    return setAside_;
}

const std::string& KeyValueStore::openError() const
{
    return openError_;
}

bool KeyValueStore::readRefused() const
{
    const std::string path = getFilePath();
    return !path.empty() && access(path.c_str(), R_OK) != 0 && errno == EACCES;
}

bool KeyValueStore::journalPending() const
{
    std::error_code error;
    return std::filesystem::exists(getFilePath() + "-journal", error);
}

int KeyValueStore::deleteFile()
{
    close();
    if (readOnly_) {
        return EROFS;
    }
    const std::string path = getFilePath();
    if (path.empty()) {
        return 0;
    }
    // A journal left by a crash would otherwise be played into the next, new file.
    const int journalError = removeIfPresent(path + "-journal");
    const int fileError = removeIfPresent(path);
    committed();
    return fileError != 0 ? fileError : journalError;
}

}  // namespace engine
