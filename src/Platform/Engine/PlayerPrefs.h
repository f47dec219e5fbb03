#pragma once

#include "Platform/Engine/Forward.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine
{

// The process-wide stored settings: the engine opens the store of its data folder at start (tests
// open one on a temporary folder), and these calls go to that store. Calls made while no store is
// open throw InvalidOperationException. Safe on any thread (see PlayerPrefsStore).
class PlayerPrefs
{
public:
    // Closes the current store, if any, and opens the store of `dataFolder`.
    static void Open(const std::filesystem::path& dataFolder);
    static void Close();
    static bool IsOpen();
    // The current store, or null. A holder keeps it alive past `Close`.
    static std::shared_ptr<PlayerPrefsStore> Current();

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // The stored value, or `defaultValue` when the key is absent or holds another type.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // The stored value, or none when the key is absent or holds another type.
    static std::optional<int32_t> TryGetInt(std::string_view key);
    static std::optional<float> TryGetFloat(std::string_view key);
    static std::optional<std::string> TryGetString(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

} // namespace Platform::Engine
