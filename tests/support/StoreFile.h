#pragma once

#include <sqlite3.h>

#include <string>

// A second connection to the store's file, as another process would hold it: it
// sees only what was committed, and it can make the file itself refuse one key, so
// that a write fails for real in the middle of a save. The store must have made its
// table already (any set does).
class StoreFile {
public:
    explicit StoreFile(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }
    ~StoreFile() { sqlite3_close_v2(db); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // From now on every set or delete of `key` fails with an error of the database.
    bool refuse(const std::string& key)
    {
        const char* k = key.c_str();
        char* sql = sqlite3_mprintf(
            "CREATE TRIGGER \"insert %w\" BEFORE INSERT ON kv WHEN NEW.key = %Q BEGIN SELECT RAISE(ABORT, 'no'); END;"
            "CREATE TRIGGER \"update %w\" BEFORE UPDATE ON kv WHEN OLD.key = %Q BEGIN SELECT RAISE(ABORT, 'no'); END;"
            "CREATE TRIGGER \"delete %w\" BEFORE DELETE ON kv WHEN OLD.key = %Q BEGIN SELECT RAISE(ABORT, 'no'); END;",
            k, k, k, k, k, k);
        const bool created = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_free(sql);
        return created;
    }

    // Runs SQL of another program's, as a hand edit of the file would.
    bool execute(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Whether the committed file holds `key`.
    bool holds(const std::string& key)
    {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT 1 FROM kv WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const bool found = sqlite3_step(select) == SQLITE_ROW;
        sqlite3_finalize(select);
        return found;
    }

private:
    sqlite3* db = nullptr;
};
