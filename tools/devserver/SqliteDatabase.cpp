/*
 * Opens one SQLite database, replaces a damaged file with a fresh one, and wraps prepared
 * statements so that SQLite's error codes become exceptions. The constructor calls Open; a
 * DamagedDatabase thrown there makes it move the files aside and call Open once more. Work then
 * goes through Prepare, Bind, and Step or Run, with the column readers valid after a Step that
 * returned true. A Statement keeps the raw connection pointer, so it must not be used after its
 * database is gone.
 */
#include "SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "Platform/Core/Exceptions.h"

namespace DevServer
{

namespace
{

constexpr const char* LogTag = "DevServer";

// A database that is damaged or not a database: set aside, and a fresh one starts.
class DamagedDatabase : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// sqlite3_errmsg describes the latest call on the connection, so Fail must come before any other
// call on it.
[[noreturn]] void Fail(sqlite3* db, int code, const std::string& what)
{
    std::string message = what + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (IsDamage(code))
        throw DamagedDatabase(message);
    throw Platform::IOException("The local server's database: " + message);
}

void CreatePrivateFile(const std::filesystem::path& path)
{
    // Without O_TRUNC or O_EXCL, an existing database keeps its contents.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Platform::IOException("Cannot create " + path.string() + ": " + std::strerror(errno));
    // The umask may have taken bits away, and an older file may have more.
    ::fchmod(fd, 0600);
    ::close(fd);
}

std::string UtcStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    // The stamp takes 16 characters and a terminator, and has no colon, so it suits a file name.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::vector<std::string> QueryTexts(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK)
        Fail(db, code, sql);
    std::vector<std::string> rows;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
    {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text != nullptr ? text : "");
    }
    // Released before the code is checked, because Fail throws and nothing else would finalize it.
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE)
        Fail(db, code, sql);
    return rows;
}

} // namespace

// The destructor does not run when this throws, but SQLite leaves the handle null when preparing
// fails, so nothing leaks.
SqliteDatabase::Statement::Statement(sqlite3* db, std::string_view sql) : _db(db)
{
    int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr);
    if (code != SQLITE_OK)
        Fail(db, code, "prepare");
}

SqliteDatabase::Statement::~Statement()
{
    sqlite3_finalize(_statement);
}

// A view with a null pointer is bound as a text of length zero, because SQLite would store NULL
// for a null pointer.
SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::string_view text)
{
    // Bound by length and copied, so a value may hold any bytes and need not outlive the call.
    int code = sqlite3_bind_text64(_statement, index, text.data() != nullptr ? text.data() : "", text.size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        Fail(_db, code, "bind");
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, int64_t value)
{
    int code = sqlite3_bind_int64(_statement, index, value);
    if (code != SQLITE_OK)
        Fail(_db, code, "bind");
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, const std::optional<std::string>& text)
{
    if (text)
        return Bind(index, std::string_view(*text));
    int code = sqlite3_bind_null(_statement, index);
    if (code != SQLITE_OK)
        Fail(_db, code, "bind");
    return *this;
}

bool SqliteDatabase::Statement::Step()
{
    int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    Fail(_db, code, "step");
}

void SqliteDatabase::Statement::Run()
{
    // Rows are skipped, not returned. Stopping at the first one would leave the statement
    // unfinished and its locks held.
    while (Step())
    {
    }
}

bool SqliteDatabase::Statement::IsNull(int column) const
{
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

// SQLite reads a NULL as 0 here; IsNull tells the two apart.
int64_t SqliteDatabase::Statement::Int(int column) const
{
    return sqlite3_column_int64(_statement, column);
}

std::string SqliteDatabase::Statement::Text(int column) const
{
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The text is fetched first, since that may convert the value, and the byte count then refers
    // to the converted text. Building by length keeps embedded zero bytes.
    return std::string(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(_statement, column)));
}

std::optional<std::string> SqliteDatabase::Statement::OptionalText(int column) const
{
    if (IsNull(column))
        return std::nullopt;
    return Text(column);
}

SqliteDatabase::SqliteDatabase(std::filesystem::path path, std::string schema,
                               std::shared_ptr<Platform::ILogger> logger)
    : _path(std::move(path)), _schema(std::move(schema)), _logger(std::move(logger))
{
    try
    {
        Open();
        return;
    }
    catch (const DamagedDatabase& damage)
    {
        // SQLite must let go of the files before they are renamed.
        Close();
        if (_path.empty())
            throw Platform::IOException(std::string("The local server's database: ") + damage.what());
        const std::string aside = _path.string() + ".corrupt-" + UtcStamp();
        // A log left behind would sit beside the fresh database under the name SQLite looks for.
        // The suffix goes last, so "x.db-wal" becomes "x.db.corrupt-<stamp>-wal" and still belongs
        // to the file set aside.
        for (const char* suffix : {"", "-wal", "-shm"})
        {
            std::error_code error;
            std::filesystem::path from = _path.string() + suffix;
            // A missing file is no error to exists, so an absent -wal or -shm is passed over.
            if (std::filesystem::exists(from, error))
                std::filesystem::rename(from, aside + suffix, error);
            if (error)
                throw Platform::IOException("Cannot set aside " + from.string() + ": " + error.message());
        }
        _logger->LogError(LogTag, "The database " + _path.string() + " is damaged (" + damage.what() +
                                      "); it was set aside as " + aside + " and a fresh one was started");
    }
    catch (...)
    {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        Close();
        throw;
    }
    try
    {
        Open();
    }
    catch (const DamagedDatabase& damage)
    {
        Close();
        throw Platform::IOException(std::string("The local server's fresh database is damaged too: ") +
                                    damage.what());
    }
    catch (...)
    {
        Close();
        throw;
    }
}

SqliteDatabase::~SqliteDatabase()
{
    Close();
}

void SqliteDatabase::Open()
{
    const bool inMemory = _path.empty();
    if (!inMemory)
        CreatePrivateFile(_path);
    const std::string name = inMemory ? std::string(":memory:") : _path.string();
    // SQLite usually sets _db even when opening fails, which lets Fail read the message and the
    // constructor close it. NOMUTEX leaves out SQLite's own lock on the connection, so calls from
    // two threads must not overlap.
    int code = sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    if (code != SQLITE_OK)
        Fail(_db, code, "open " + name);
    sqlite3_extended_result_codes(_db, 1);
    // Waits up to 2000 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(_db, 2000);
    if (!inMemory)
    {
        // A sound file answers with the single row "ok"; otherwise the rows describe the problems.
        // This runs before the schema, so that no table is created in a damaged file.
        auto check = QueryTexts(_db, "PRAGMA integrity_check");
        if (check.size() != 1 || check[0] != "ok")
            throw DamagedDatabase("integrity check: " + (check.empty() ? std::string("no answer") : check[0]));
        auto mode = QueryTexts(_db, "PRAGMA journal_mode=WAL");
        if (mode.size() != 1 || mode[0] != "wal")
            throw Platform::IOException("Cannot switch " + name + " to write-ahead logging");
        // With write-ahead logging, NORMAL syncs at checkpoints rather than at each commit: a
        // power loss may undo the latest commits but does not corrupt the file.
        Execute("PRAGMA synchronous=NORMAL");
    }
    // SQLite holds this setting per connection, so each open must repeat it.
    Execute("PRAGMA foreign_keys=ON");
    char* error = nullptr;
    code = sqlite3_exec(_db, _schema.c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK)
    {
        std::string text = error != nullptr ? error : "schema";
        sqlite3_free(error);
        // Tables of ours that cannot be made mean a file that is not ours.
        throw DamagedDatabase("the tables do not fit: " + text);
    }
}

void SqliteDatabase::Close()
{
    // close_v2 puts off the release while a statement is still unfinalized. Setting the pointer to
    // null lets Close run again.
    if (_db != nullptr)
        sqlite3_close_v2(_db);
    _db = nullptr;
}

SqliteDatabase::Statement SqliteDatabase::Prepare(std::string_view sql) const
{
    // A Statement cannot be copied or moved; returning the temporary directly builds it in the
    // caller's variable.
    return Statement(_db, sql);
}

void SqliteDatabase::Execute(const char* sql) const
{
    int code = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        Fail(_db, code, sql);
}

int64_t SqliteDatabase::LastInsertId() const
{
    return sqlite3_last_insert_rowid(_db);
}

} // namespace DevServer
