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
// At open, a database that fails its integrity check, or is not a database, is first tried again
// without its -wal and -shm files, which are moved aside (a log left by another database damages a
// whole one): when the database alone is whole, it is kept. Only a database damaged by itself is
// moved aside as well, and a fresh one starts. Either way one error line through the default
// logger says which case it was and where the files went. The database file is created readable
// by its owner only before SQLite opens it; an existing database, -wal or -shm file with wider
// rights is narrowed to its owner at open.
//
// Threads: meant for the main thread, but every call is serialised by one lock, so loggers and
// other threads may use it too. Only one store may be open per data folder in a process.
// Failures of the disk or the database are `IOException`s.
class PlayerPrefsStore final
{
public:
    static constexpr const char* FileName = "PlayerPrefs.sqlite";

    // Opens the store of `dataFolder` (which must exist), creating its database when missing.
    // Throws InvalidOperationException when the folder's store is already open in this process.
    explicit PlayerPrefsStore(const std::filesystem::path& dataFolder);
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
    // Checkpoints the log into the database file and syncs that file to disk.
    void Save();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Engine
