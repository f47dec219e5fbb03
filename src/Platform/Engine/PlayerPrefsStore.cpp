#include "Platform/Engine/PlayerPrefsStore.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"

#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Platform::Engine
{

namespace
{

constexpr const char* LogTag = "PlayerPrefs";

// How a value is held: the kind column says which getter may read it.
enum class ValueKind : int
{
    Int = 0,
    Float = 1,
    String = 2,
};

// A database that is damaged or is not ours: it is moved aside and a fresh one starts.
class DamagedDatabase : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The folders with an open store. Never destroyed: a store held by a static (the current store
// of PlayerPrefs) closes while the process exits, after this file's statics would be gone.
std::mutex& OpenFoldersMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::set<std::string>& OpenFolders()
{
    static auto* folders = new std::set<std::string>;
    return *folders;
}

std::string FolderKey(const std::filesystem::path& folder)
{
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(folder, error);
    return (error ? std::filesystem::absolute(folder) : canonical).lexically_normal().string();
}

bool IsDamageCode(int code)
{
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string SqliteMessage(sqlite3* db, int code)
{
    const char* text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text != nullptr ? text : "unknown SQLite error";
}

// Throws the damage marker for damage codes and an IOException for everything else.
[[noreturn]] void ThrowSqlite(sqlite3* db, int code, const std::string& what)
{
    std::string message = what + ": " + SqliteMessage(db, code);
    if (IsDamageCode(code))
        throw DamagedDatabase(message);
    throw IOException("PlayerPrefs: " + message);
}

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path)
{
    throw IOException("PlayerPrefs: " + what + " " + path.string() + ": " + std::strerror(errno));
}

// Takes the group's and others' rights away from an existing file; a missing file is fine.
void NarrowToOwner(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0 && ::fchmod(fd, info.st_mode & 0700) != 0)
        DefaultLogger().LogWarning(LogTag, "Cannot make " + path + " private: " + std::strerror(errno));
    ::close(fd);
}

// Creates the database file readable and writable by its owner only, before SQLite opens it
// (SQLite gives new -wal and -shm files the mode of the database file). A database, log or index
// left with wider rights (by an older build, or copied in) is narrowed; a file that cannot be
// narrowed is used as it is, with a warning.
void CreatePrivateFile(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        if (errno != EEXIST)
            ThrowErrno("cannot create", path);
        for (const char* suffix : {"", "-wal", "-shm"})
            NarrowToOwner(path.string() + suffix);
        return;
    }
    // The process's umask may have taken bits away; the owner needs read and write.
    ::fchmod(fd, 0600);
    ::fsync(fd);
    ::close(fd);
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
}

void SyncFile(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowErrno("cannot open", path);
    int result = ::fsync(fd);
    int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    if (result != 0)
        ThrowErrno("cannot sync", path);
}

std::string UtcStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

// A new name for setting the database and its -wal and -shm files aside, unused by all three.
std::string AsideName(const std::filesystem::path& path)
{
    std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::string target = base;
    for (int n = 1; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
        target = base + "-" + std::to_string(n);
    return target;
}

// Moves the files of the database named by `suffixes` ("" the database itself) to `target` with
// the same suffixes; missing ones are skipped.
void MoveAside(const std::filesystem::path& path, const std::string& target,
               std::initializer_list<const char*> suffixes)
{
    for (const char* suffix : suffixes)
    {
        std::filesystem::path from = path.string() + suffix;
        if (!Exists(from))
            continue;
        if (::rename(from.c_str(), (target + suffix).c_str()) != 0)
            ThrowErrno("cannot move aside", from);
    }
}

class Statement
{
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) : _db(db)
    {
        int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &_statement, nullptr);
        if (code != SQLITE_OK)
        {
            // A statement of ours that does not prepare means a table that is not ours.
            throw DamagedDatabase(std::string("the settings table does not fit: ") + SqliteMessage(db, code));
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(Statement&& other) noexcept
        : _db(other._db), _statement(std::exchange(other._statement, nullptr))
    {
    }
    Statement& operator=(Statement&& other) noexcept
    {
        std::swap(_db, other._db);
        std::swap(_statement, other._statement);
        return *this;
    }

    sqlite3_stmt* Get() const { return _statement; }

    // Clears the bindings and the state of the previous run, so a large value is not kept.
    void Reset() const
    {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }

    void BindText(int index, std::string_view text) const
    {
        // Bound by length, so keys and values may hold any bytes, quotes and NULs included.
        Check(sqlite3_bind_text64(_statement, index, text.empty() ? "" : text.data(), text.size(),
                                  SQLITE_STATIC, SQLITE_UTF8),
              "bind");
    }
    void BindInt(int index, int64_t value) const
    {
        Check(sqlite3_bind_int64(_statement, index, value), "bind");
    }
    void BindDouble(int index, double value) const
    {
        Check(sqlite3_bind_double(_statement, index, value), "bind");
    }

    // Runs one step: true when a row is ready.
    bool Step(const char* what) const
    {
        int code = sqlite3_step(_statement);
        if (code == SQLITE_ROW)
            return true;
        if (code == SQLITE_DONE)
            return false;
        ThrowSqlite(_db, code, what);
    }

private:
    void Check(int code, const char* what) const
    {
        if (code != SQLITE_OK)
            ThrowSqlite(_db, code, what);
    }

    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

// Runs a statement for its rows' first column as text.
std::vector<std::string> QueryTexts(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK)
        ThrowSqlite(db, code, sql);
    std::vector<std::string> rows;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
    {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text != nullptr ? text : "");
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE)
        ThrowSqlite(db, code, sql);
    return rows;
}

// The integrity check reads the file's header and schema, so a plain SQL error from it
// ("unsupported file format") comes from what the file holds: damage, as the check's own answer.
std::vector<std::string> CheckIntegrity(sqlite3* db)
{
    try
    {
        return QueryTexts(db, "PRAGMA integrity_check");
    }
    catch (const IOException& e)
    {
        if ((sqlite3_errcode(db) & 0xff) == SQLITE_ERROR)
            throw DamagedDatabase(std::string("integrity check: ") + sqlite3_errmsg(db));
        throw;
    }
}

void Execute(sqlite3* db, const char* sql)
{
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        ThrowSqlite(db, code, sql);
}

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// A connection that closes itself.
class Connection
{
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Close(); }

    sqlite3* Get() const { return _db; }
    // Opens `path` with `flags`; an IOException or DamagedDatabase when it cannot.
    void Open(const std::string& path, int flags)
    {
        Close();
        int code = sqlite3_open_v2(path.c_str(), &_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code != SQLITE_OK)
            ThrowSqlite(_db, code, "cannot open " + path);
        sqlite3_extended_result_codes(_db, 1);
    }
    // Reads a file as it lies on the disk, without locks, logs or indexes beside it, and never
    // writes it: for a damaged database and for the copy.
    void OpenImmutable(const std::filesystem::path& path)
    {
        Open(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    void Close()
    {
        if (_db != nullptr)
            sqlite3_close_v2(_db);
        _db = nullptr;
    }

private:
    static std::string ImmutableUri(const std::filesystem::path& path)
    {
        // A file URI: the path's bytes, with those that would end or change it escaped.
        std::string uri = "file:";
        for (unsigned char c : path.string())
        {
            if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7F)
            {
                static constexpr char Hex[] = "0123456789ABCDEF";
                uri += '%';
                uri += Hex[c >> 4];
                uri += Hex[c & 0xF];
            }
            else
            {
                uri += static_cast<char>(c);
            }
        }
        return uri + "?immutable=1";
    }

    sqlite3* _db = nullptr;
};

// Copies the whole of `source` into `target` (a database of its own connection), with SQLite's
// online backup, and leaves the target in rollback-journal mode, so that it is one file.
void Backup(sqlite3* source, sqlite3* target)
{
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (backup == nullptr)
        ThrowSqlite(target, sqlite3_errcode(target), "copy");
    int code = sqlite3_backup_step(backup, -1);
    int finished = sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        ThrowSqlite(target, code, "copy");
    if (finished != SQLITE_OK)
        ThrowSqlite(target, finished, "copy");
    auto mode = QueryTexts(target, "PRAGMA journal_mode=DELETE");
    if (mode.size() != 1 || mode[0] != "delete")
        throw IOException("PlayerPrefs: the copy keeps a write-ahead log");
}

// Whether a database answers its integrity check with "ok" and holds the settings table;
// `damage` says why not.
bool IsWhole(sqlite3* db, std::string& damage)
{
    try
    {
        auto check = CheckIntegrity(db);
        if (check.size() != 1 || check[0] != "ok")
        {
            damage = check.empty() ? std::string("no answer to its integrity check") : check[0];
            return false;
        }
        (void)QueryTexts(db, "SELECT COUNT(*) FROM prefs");
        return true;
    }
    catch (const std::exception& e)
    {
        damage = e.what();
        return false;
    }
}

int CountRows(sqlite3* db)
{
    auto rows = QueryTexts(db, "SELECT COUNT(*) FROM prefs");
    return rows.empty() ? 0 : std::atoi(rows[0].c_str());
}

// Makes the file readable and writable by its owner only, syncs it, moves it over `target` and
// syncs the folder, so that `target` is the whole new file or the old one, never a part.
void Publish(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    SyncFile(temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        ThrowErrno("cannot move into place", temporary);
    int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
}

void RemoveQuietly(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    std::filesystem::remove(path.string() + "-journal", error);
}

} // namespace

struct PlayerPrefsStore::Impl
{
    std::filesystem::path path;
    std::filesystem::path copyPath;
    bool keepCopy = true;
    std::string folderKey;
    mutable std::mutex mutex;
    sqlite3* db = nullptr;
    Statement select;
    Statement has;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    ~Impl() { Close(); }

    void Close()
    {
        select = {};
        has = {};
        upsert = {};
        remove = {};
        removeAll = {};
        if (db != nullptr)
            sqlite3_close_v2(db);
        db = nullptr;
    }

    // Opens and checks the database; DamagedDatabase when it must be set aside.
    void Open()
    {
        CreatePrivateFile(path);
        int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code != SQLITE_OK)
            ThrowSqlite(db, code, "cannot open " + path.string());
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // While the check runs, closing must not fold a log into a file that is about to be set
        // aside: what is moved aside is what was found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        auto check = CheckIntegrity(db);
        if (check.size() != 1 || check[0] != "ok")
            throw DamagedDatabase("integrity check: " +
                                  (check.empty() ? std::string("no answer") : check[0]));

        auto mode = QueryTexts(db, "PRAGMA journal_mode=WAL");
        if (mode.size() != 1 || mode[0] != "wal")
            throw IOException("PlayerPrefs: cannot switch " + path.string() + " to write-ahead logging");
        // In WAL mode a commit reaches the log before it returns (it survives a crash of the
        // process); syncing to the disk is left to checkpoints, which `Save` asks for.
        Execute(db, "PRAGMA synchronous=NORMAL");
        Execute(db, CreateTable);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

        select = Statement(db, "SELECT kind, value FROM prefs WHERE key = ?1");
        has = Statement(db, "SELECT 1 FROM prefs WHERE key = ?1");
        upsert =
            Statement(db, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        remove = Statement(db, "DELETE FROM prefs WHERE key = ?1");
        removeAll = Statement(db, "DELETE FROM prefs");
    }

    // Opens the database; false, with why, when it is damaged.
    bool TryOpen(std::string& damage)
    {
        try
        {
            Open();
            return true;
        }
        catch (const DamagedDatabase& e)
        {
            Close();
            damage = e.what();
            return false;
        }
        catch (...)
        {
            Close();
            throw;
        }
    }

    // What came back of a damaged database: from its last good copy, or salvaged from its
    // readable rows, into a new file that replaces it; or nothing.
    struct Recovery
    {
        enum class Source
        {
            None,
            Copy,
            Salvage,
        };
        Source source = Source::None;
        int keys = 0;
        // Why the copy did not serve (empty when it did).
        std::string copyTrouble;
    };

    std::filesystem::path NewPath() const { return path.string() + ".new"; }

    // Builds the replacement of a damaged database at NewPath: the copy when it is whole, else
    // the rows of the damaged file that still read. Never throws.
    Recovery Recover()
    {
        Recovery recovery;
        RemoveQuietly(NewPath());
        try
        {
            if (!Exists(copyPath))
            {
                recovery.copyTrouble = "there is no last good copy";
            }
            else
            {
                Connection copy;
                copy.OpenImmutable(copyPath);
                std::string damage;
                if (IsWhole(copy.Get(), damage))
                {
                    CreatePrivateFile(NewPath());
                    Connection target;
                    target.Open(NewPath().string(), SQLITE_OPEN_READWRITE);
                    Backup(copy.Get(), target.Get());
                    recovery.keys = CountRows(target.Get());
                    target.Close();
                    recovery.source = Recovery::Source::Copy;
                    return recovery;
                }
                recovery.copyTrouble = "its last good copy is damaged too (" + damage + ")";
            }
        }
        catch (const std::exception& e)
        {
            recovery.copyTrouble = std::string("its last good copy cannot be read (") + e.what() + ")";
        }
        RemoveQuietly(NewPath());
        try
        {
            recovery.keys = Salvage();
            if (recovery.keys > 0)
                recovery.source = Recovery::Source::Salvage;
        }
        catch (const std::exception&)
        {
        }
        if (recovery.source == Recovery::Source::None)
            RemoveQuietly(NewPath());
        return recovery;
    }

    // Copies every row of the damaged file that still reads into a new database at NewPath: the
    // table read forward and then backward, so that the rows on both sides of a damaged page
    // come back. The number of keys it holds.
    int Salvage()
    {
        Connection damaged;
        damaged.OpenImmutable(path);
        CreatePrivateFile(NewPath());
        Connection target;
        target.Open(NewPath().string(), SQLITE_OPEN_READWRITE);
        Execute(target.Get(), CreateTable);
        Execute(target.Get(), "BEGIN");
        Statement insert(target.Get(), "INSERT OR IGNORE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        for (const char* sql : {"SELECT key, kind, value FROM prefs", "SELECT key, kind, value FROM prefs ORDER BY rowid DESC"})
        {
            sqlite3_stmt* read = nullptr;
            if (sqlite3_prepare_v2(damaged.Get(), sql, -1, &read, nullptr) != SQLITE_OK)
            {
                sqlite3_finalize(read);
                continue;
            }
            while (sqlite3_step(read) == SQLITE_ROW)
            {
                if (sqlite3_column_type(read, 0) != SQLITE_TEXT || sqlite3_column_type(read, 1) != SQLITE_INTEGER)
                    continue;
                insert.Reset();
                sqlite3_bind_value(insert.Get(), 1, sqlite3_column_value(read, 0));
                sqlite3_bind_value(insert.Get(), 2, sqlite3_column_value(read, 1));
                sqlite3_bind_value(insert.Get(), 3, sqlite3_column_value(read, 2));
                insert.Step("salvage");
            }
            sqlite3_finalize(read);
        }
        insert.Reset();
        insert = {};
        Execute(target.Get(), "COMMIT");
        return CountRows(target.Get());
    }

    void OpenOrReplace()
    {
        std::string damage;
        if (TryOpen(damage))
            return;
        // A log and index that do not belong to the database (left by another database, or cut
        // by a crash) make a whole database read as damaged: they go aside first, and the
        // database is tried alone. Only a database damaged by itself is set aside.
        const std::string aside = AsideName(path);
        const bool hadLog = Exists(path.string() + "-wal") || Exists(path.string() + "-shm");
        if (hadLog)
        {
            MoveAside(path, aside, {"-wal", "-shm"});
            std::string aloneDamage;
            if (TryOpen(aloneDamage))
            {
                DefaultLogger().LogError(LogTag, "The write-ahead log of the stored settings database " +
                                                     path.string() + " does not fit it (" + damage +
                                                     "); the log and its index were moved aside to " + aside +
                                                     "-wal and " + aside + "-shm, and the database was kept");
                return;
            }
            damage = std::move(aloneDamage);
        }
        // NOTE: what can be had is taken before the damaged file moves: the copy, or its rows.
        const Recovery recovery = Recover();
        MoveAside(path, aside, {""});
        if (recovery.source != Recovery::Source::None)
        {
            if (::rename(NewPath().c_str(), path.c_str()) != 0)
                ThrowErrno("cannot move into place", NewPath());
        }
        const std::string what = "The stored settings database " + path.string() + " is damaged (" + damage +
                                 (hadLog ? ", also without its write-ahead log" : "") + "); it was moved aside to " +
                                 aside;
        switch (recovery.source)
        {
        case Recovery::Source::Copy:
            DefaultLogger().LogError(LogTag, what + ", and its " + std::to_string(recovery.keys) +
                                                 " keys came back from its last good copy " + copyPath.string());
            break;
        case Recovery::Source::Salvage:
            DefaultLogger().LogError(LogTag, what + ", and " + std::to_string(recovery.keys) +
                                                 " keys were salvaged from its readable rows (" +
                                                 recovery.copyTrouble + ")");
            break;
        case Recovery::Source::None:
            DefaultLogger().LogError(LogTag, what + ", no key could be read from it (" + recovery.copyTrouble +
                                                 "), and a fresh one was started");
            break;
        }
        std::string freshDamage;
        if (!TryOpen(freshDamage))
            throw IOException("PlayerPrefs: the database that replaced a damaged one is damaged too: " + freshDamage);
    }

    // Keeps the last good copy: the whole store, through SQLite's online backup, into a new file
    // that replaces the copy only once it is whole and synced. A failure leaves the old copy
    // and is a warning: the store itself is saved.
    void TakeCopy()
    {
        const std::filesystem::path temporary = copyPath.string() + ".tmp";
        try
        {
            RemoveQuietly(temporary);
            CreatePrivateFile(temporary);
            Connection target;
            target.Open(temporary.string(), SQLITE_OPEN_READWRITE);
            Backup(db, target.Get());
            // Only a whole copy is a good one: damage the store took in this run stays out.
            auto check = QueryTexts(target.Get(), "PRAGMA quick_check");
            if (check.size() != 1 || check[0] != "ok")
                throw IOException("PlayerPrefs: the copy fails its check: " +
                                  (check.empty() ? std::string("no answer") : check[0]));
            target.Close();
            Publish(temporary, copyPath);
        }
        catch (const std::exception& e)
        {
            RemoveQuietly(temporary);
            DefaultLogger().LogWarning(LogTag, std::string("The last good copy of the stored settings was not taken: ") +
                                                   e.what());
        }
    }

    // Damage found after open is an I/O failure of the call.
    template <typename F> auto Guarded(F&& body) const
    {
        try
        {
            return body();
        }
        catch (const DamagedDatabase& damage)
        {
            throw IOException(std::string("PlayerPrefs: ") + damage.what());
        }
    }

    void Write(std::string_view key, ValueKind kind, const auto& bindValue)
    {
        Guarded(
            [&]
            {
                const Statement& statement = upsert;
                statement.Reset();
                statement.BindText(1, key);
                statement.BindInt(2, static_cast<int>(kind));
                bindValue(statement);
                statement.Step("write");
                statement.Reset();
            });
    }

    // Runs `read` on the value column when the key holds a value of `kind`.
    template <typename T, typename F>
    std::optional<T> Read(std::string_view key, ValueKind kind, F&& read) const
    {
        return Guarded(
            [&]() -> std::optional<T>
            {
                const Statement& statement = select;
                statement.Reset();
                statement.BindText(1, key);
                std::optional<T> result;
                if (statement.Step("read") &&
                    sqlite3_column_int(statement.Get(), 0) == static_cast<int>(kind))
                    result = read(statement.Get());
                statement.Reset();
                return result;
            });
    }
};

PlayerPrefsStore::PlayerPrefsStore(const std::filesystem::path& dataFolder, PlayerPrefsStoreOptions options)
    : _impl(std::make_unique<Impl>())
{
    _impl->path = dataFolder / FileName;
    _impl->copyPath = dataFolder / CopyFileName;
    _impl->keepCopy = options.KeepLastGoodCopy;
    _impl->folderKey = FolderKey(dataFolder);
    {
        std::lock_guard lock(OpenFoldersMutex());
        if (!OpenFolders().insert(_impl->folderKey).second)
            throw InvalidOperationException("The stored settings of " + dataFolder.string() +
                                            " are already open");
    }
    try
    {
        NarrowToOwner(_impl->copyPath.string());
        _impl->OpenOrReplace();
    }
    catch (...)
    {
        std::lock_guard lock(OpenFoldersMutex());
        OpenFolders().erase(_impl->folderKey);
        throw;
    }
}

PlayerPrefsStore::~PlayerPrefsStore()
{
    {
        std::lock_guard lock(_impl->mutex);
        _impl->Close();
    }
    std::lock_guard lock(OpenFoldersMutex());
    OpenFolders().erase(_impl->folderKey);
}

const std::filesystem::path& PlayerPrefsStore::DatabasePath() const
{
    return _impl->path;
}

void PlayerPrefsStore::SetInt(std::string_view key, int32_t value)
{
    std::lock_guard lock(_impl->mutex);
    _impl->Write(key, ValueKind::Int, [&](const Statement& s) { s.BindInt(3, value); });
}

void PlayerPrefsStore::SetFloat(std::string_view key, float value)
{
    std::lock_guard lock(_impl->mutex);
    // SQLite stores a NaN as NULL; the float kind reads NULL back as NaN.
    _impl->Write(key, ValueKind::Float, [&](const Statement& s) { s.BindDouble(3, value); });
}

void PlayerPrefsStore::SetString(std::string_view key, std::string_view value)
{
    std::lock_guard lock(_impl->mutex);
    _impl->Write(key, ValueKind::String, [&](const Statement& s) { s.BindText(3, value); });
}

std::optional<int32_t> PlayerPrefsStore::TryGetInt(std::string_view key) const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->Read<int32_t>(key, ValueKind::Int,
                                [](sqlite3_stmt* s) -> std::optional<int32_t>
                                {
                                    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER)
                                        return std::nullopt;
                                    int64_t value = sqlite3_column_int64(s, 1);
                                    if (value < std::numeric_limits<int32_t>::min() ||
                                        value > std::numeric_limits<int32_t>::max())
                                        return std::nullopt;
                                    return static_cast<int32_t>(value);
                                });
}

std::optional<float> PlayerPrefsStore::TryGetFloat(std::string_view key) const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->Read<float>(key, ValueKind::Float,
                              [](sqlite3_stmt* s) -> std::optional<float>
                              {
                                  if (sqlite3_column_type(s, 1) == SQLITE_NULL)
                                      return std::numeric_limits<float>::quiet_NaN();
                                  return static_cast<float>(sqlite3_column_double(s, 1));
                              });
}

std::optional<std::string> PlayerPrefsStore::TryGetString(std::string_view key) const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->Read<std::string>(key, ValueKind::String,
                                    [](sqlite3_stmt* s) -> std::optional<std::string>
                                    {
                                        if (sqlite3_column_type(s, 1) != SQLITE_TEXT)
                                            return std::nullopt;
                                        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                                        int size = sqlite3_column_bytes(s, 1);
                                        return std::string(text != nullptr ? text : "",
                                                           static_cast<size_t>(size));
                                    });
}

int32_t PlayerPrefsStore::GetInt(std::string_view key, int32_t defaultValue) const
{
    return TryGetInt(key).value_or(defaultValue);
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) const
{
    return TryGetFloat(key).value_or(defaultValue);
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto value = TryGetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool PlayerPrefsStore::HasKey(std::string_view key) const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->Guarded(
        [&]
        {
            const Statement& statement = _impl->has;
            statement.Reset();
            statement.BindText(1, key);
            bool found = statement.Step("read");
            statement.Reset();
            return found;
        });
}

void PlayerPrefsStore::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_impl->mutex);
    _impl->Guarded(
        [&]
        {
            const Statement& statement = _impl->remove;
            statement.Reset();
            statement.BindText(1, key);
            statement.Step("delete");
            statement.Reset();
        });
}

void PlayerPrefsStore::DeleteAll()
{
    std::lock_guard lock(_impl->mutex);
    _impl->Guarded(
        [&]
        {
            const Statement& statement = _impl->removeAll;
            statement.Reset();
            statement.Step("delete all");
            statement.Reset();
        });
}

void PlayerPrefsStore::Save()
{
    std::lock_guard lock(_impl->mutex);
    _impl->Guarded(
        [&]
        {
            int code =
                sqlite3_wal_checkpoint_v2(_impl->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            if (code != SQLITE_OK)
                ThrowSqlite(_impl->db, code, "checkpoint");
        });
    SyncFile(_impl->path);
    if (_impl->keepCopy)
        _impl->TakeCopy();
}

} // namespace Platform::Engine
