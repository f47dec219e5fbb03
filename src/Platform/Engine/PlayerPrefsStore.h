#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine
{

// The stored settings of one data folder: a persistent map from string keys to 32-bit integers,
// 32-bit floats or strings, kept in an SQLite database in write-ahead-log mode.
//
// Every write is committed before it returns, so it is visible to the next read at once and
// survives a crash of the process; `Save` checkpoints the log into the database and syncs it,
// so that it also survives a crash of the machine. A key holds one value of one type: reading it
// as another type reads as absent, and writing another type replaces it.
//
// `Save` also keeps the last good copy of the store beside it (`CopyFileName`, readable by its
// owner only): the whole database through SQLite's online backup, into a new file that replaces
// the old copy once it is whole and synced.
//
// At open, a database that fails its integrity check, or is not a database, is first tried again
// without its -wal and -shm files, which are moved aside (a log left by another database damages a
// whole one): when the database alone is whole, it is kept. A database damaged by itself is
// replaced by its last good copy when that is whole, else by the rows of it that still read
// (salvaged into a new database), else by a fresh one; only once the replacement is made is the
// damaged file moved aside. Either way one error line through the default logger says which case
// it was, how many keys came back and where the files went. The database file is created readable
// by its owner only before SQLite opens it; an existing database, -wal, -shm or copy with wider
// rights is narrowed to its owner at open.
//
// Threads: meant for the main thread, but every call is serialised by one lock, so loggers and
// other threads may use it too. Only one store may be open per data folder in a process.
// Failures of the disk or the database are `IOException`s.
struct PlayerPrefsStoreOptions
{
    // Off: `Save` takes no copy (to measure what the copy costs).
    bool KeepLastGoodCopy = true;
};

class PlayerPrefsStore final
{
public:
    static constexpr const char* FileName = "PlayerPrefs.sqlite";
    static constexpr const char* CopyFileName = "PlayerPrefs.sqlite.copy";

    // Opens the store of `dataFolder` (which must exist), creating its database when missing.
    // Throws InvalidOperationException when the folder's store is already open in this process.
    explicit PlayerPrefsStore(const std::filesystem::path& dataFolder, PlayerPrefsStoreOptions options = {});
    ~PlayerPrefsStore();

    PlayerPrefsStore(const PlayerPrefsStore&) = delete;
    PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

    const std::filesystem::path& DatabasePath() const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The stored value, or `defaultValue` when the key is absent or holds another type.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // The stored value, or none when the key is absent or holds another type.
    std::optional<int32_t> TryGetInt(std::string_view key) const;
    std::optional<float> TryGetFloat(std::string_view key) const;
    std::optional<std::string> TryGetString(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    // Deleting an absent key does nothing.
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Checkpoints the log into the database file, syncs that file to disk, and takes the last
    // good copy (a copy that cannot be taken is a warning; the old one stays).
    void Save();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Engine
