/*
 * Forwards the static settings calls to one process-wide store, kept in a shared pointer behind a
 * mutex. Calls that read, write, delete or save take their own reference through Require, so the
 * mutex covers only the pointer copy and not the database work.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/PlayerPrefsStore.h"

#include <mutex>

namespace Platform::Engine
{

namespace
{

std::mutex& CurrentMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out a reference to the slot itself, so callers must hold CurrentMutex while they use it.
std::shared_ptr<PlayerPrefsStore>& CurrentSlot()
{
    static std::shared_ptr<PlayerPrefsStore> store;
    return store;
}

// The null test is made on the caller's own reference, so a Close on another thread cannot destroy
// the store mid-call.
std::shared_ptr<PlayerPrefsStore> Require()
{
    auto store = PlayerPrefs::Current();
    if (!store)
        throw InvalidOperationException("No stored settings are open");
    return store;
}

} // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataFolder)
{
    // NOTE: the old store is closed before the new one opens, so reopening the same folder works.
    Close();
    // Built before locking, as opening checks the whole database. If this throws, for instance
    // because a holder still keeps the same folder's store alive, no store is current.
    auto store = std::make_shared<PlayerPrefsStore>(dataFolder);
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(store);
}

void PlayerPrefs::Close()
{
    std::shared_ptr<PlayerPrefsStore> old;
    {
        std::lock_guard lock(CurrentMutex());
        old = std::move(CurrentSlot());
        CurrentSlot() = nullptr;
    }
    // The store closes here, outside the lock, unless another thread still holds it.
}

bool PlayerPrefs::IsOpen()
{
    return Current() != nullptr;
}

std::shared_ptr<PlayerPrefsStore> PlayerPrefs::Current()
{
    std::lock_guard lock(CurrentMutex());
    return CurrentSlot();
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value)
{
    Require()->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Require()->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Require()->SetString(key, value);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    return Require()->GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Require()->GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Require()->GetString(key, defaultValue);
}

std::optional<int32_t> PlayerPrefs::TryGetInt(std::string_view key)
{
    return Require()->TryGetInt(key);
}

std::optional<float> PlayerPrefs::TryGetFloat(std::string_view key)
{
    return Require()->TryGetFloat(key);
}

std::optional<std::string> PlayerPrefs::TryGetString(std::string_view key)
{
    return Require()->TryGetString(key);
}

// Ignores the value's type: after SetFloat("a", 1.0f) this is true, yet GetInt("a", 7) returns 7.
bool PlayerPrefs::HasKey(std::string_view key)
{
    return Require()->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Require()->DeleteKey(key);
}

void PlayerPrefs::DeleteAll()
{
    Require()->DeleteAll();
}

// Sets are already committed to the write-ahead log; this moves them into the database file and
// syncs it.
void PlayerPrefs::Save()
{
    Require()->Save();
}

} // namespace Platform::Engine
