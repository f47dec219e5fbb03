#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Logger.h"

struct sqlite3;
struct sqlite3_stmt;

namespace DevServer
{

// One SQLite database of the local server: a file in write-ahead-log mode, or, with no path, a
// database in memory that writes nothing anywhere.
//
// The file is created readable by its owner only before SQLite opens it (SQLite gives its -wal
// and -shm files the same rights). A file that fails its integrity check, or is not a database,
// is set aside with its -wal and -shm as `<file>.corrupt-<UTC stamp>`, with one error line, and a
// fresh database starts. Values reach SQL only as bound parameters.
//
// Not thread-safe: its owner serialises the calls.
class SqliteDatabase
{
public:
    // A prepared statement. Parameters are numbered from 1, columns from 0.
    class Statement
    {
    public:
        Statement(sqlite3* db, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int index, std::string_view text);
        Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
        Statement& Bind(int index, int64_t value);
        Statement& Bind(int index, const std::optional<std::string>& text);
        // Runs one step: true when a row is ready.
        bool Step();
        // Runs the statement to its end.
        void Run();
        bool IsNull(int column) const;
        int64_t Int(int column) const;
        std::string Text(int column) const;
        std::optional<std::string> OptionalText(int column) const;

    private:
        sqlite3* _db;
        sqlite3_stmt* _statement = nullptr;
    };

    // Opens (or creates) the database at `path`; in memory when `path` is empty. `schema` runs at
    // every open (CREATE ... IF NOT EXISTS). Throws IOException when the disk fails.
    SqliteDatabase(std::filesystem::path path, std::string schema, std::shared_ptr<Platform::ILogger> logger);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    Statement Prepare(std::string_view sql) const;
    void Execute(const char* sql) const;
    // The rowid the last insert made.
    int64_t LastInsertId() const;

private:
    void Open();
    void Close();

    std::filesystem::path _path;
    std::string _schema;
    std::shared_ptr<Platform::ILogger> _logger;
    sqlite3* _db = nullptr;
};

} // namespace DevServer
