#pragma once

// The local server's players as its database file keeps them, read (or edited) by a test while
// the server process runs or after it stopped: one statement, its first column of its first row
// as text, empty when there is none. A write of the server under way is waited for.

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Support
{

inline std::string RunSql(const std::filesystem::path& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open(database.c_str(), &db) == SQLITE_OK)
    {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
        {
            if (const auto* value = sqlite3_column_text(statement, 0))
                answer = reinterpret_cast<const char*>(value);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

} // namespace Support
