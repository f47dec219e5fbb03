#pragma once

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Storage
{

// The one typed key/value store of the small settings the client keeps on the device between
// runs. The stored encodings are the on-device format, shared with the code that reads the
// engine's stored settings directly:
//   integer              an engine integer; absent when the key does not exist (never 0);
//   boolean              an engine integer 1 or 0; any other integer reads as absent;
//   string               an engine string, as it is;
//   date-time, object    an engine string holding the value's JSON text (a date as a quoted ISO
//                        8601 text that keeps its kind: "Z" for UTC, the offset for local time
//                        and for a date with offset, nothing for an unspecified kind).
// Writes are visible to the next read at once. A stored text that is not valid JSON for the
// requested type fails the load with the JSON layer's JsonException; nothing is deleted.
// Main thread only.
class IApplicationStorage
{
public:
    virtual ~IApplicationStorage() = default;

    // Deleting an absent key does nothing.
    virtual void Delete(std::string_view key) = 0;
    virtual void SaveInt(std::string_view key, int32_t value) = 0;
    virtual std::optional<int32_t> LoadInt(std::string_view key) = 0;
    virtual void SaveBool(std::string_view key, bool value) = 0;
    virtual std::optional<bool> LoadBool(std::string_view key) = 0;
    virtual void SaveString(std::string_view key, std::string_view value) = 0;
    virtual std::optional<std::string> LoadString(std::string_view key) = 0;
    virtual void SaveDateTime(std::string_view key, const Platform::DateTimeOffset& value) = 0;
    virtual std::optional<Platform::DateTimeOffset> LoadDateTime(std::string_view key) = 0;

    // Saves a present value, deletes the key for an absent one.
    template <typename T> void SaveOrDelete(std::string_view key, const std::optional<T>& value)
    {
        if (value)
            Save(key, *value);
        else
            Delete(key);
    }
    template <typename T> void SaveObjectOrDelete(std::string_view key, const std::optional<T>& value)
    {
        SaveOrDelete(key, value);
    }
    template <typename T> void SaveObjectOrDelete(std::string_view key, const std::shared_ptr<T>& value)
    {
        if (value)
            Save(key, *value);
        else
            Delete(key);
    }

    // The value's JSON text.
    template <typename T> void Save(std::string_view key, const T& value)
    {
        SaveString(key, Platform::Text::Json::Serialize(value));
    }
    // Absent when the key is absent, else the value read from its JSON text.
    template <typename T> std::optional<T> LoadValue(std::string_view key)
    {
        std::optional<std::string> text = LoadString(key);
        if (!text)
            return std::nullopt;
        return Platform::Text::Json::Deserialize<T>(*text);
    }
    // Absent when the key is absent or holds the JSON null, else the object read from its text.
    template <typename T> std::optional<T> LoadObject(std::string_view key)
    {
        std::optional<std::string> text = LoadString(key);
        if (!text)
            return std::nullopt;
        return Platform::Text::Json::Deserialize<std::optional<T>>(*text);
    }

    // Asks the engine's store to write everything to disk.
    virtual void Flush() = 0;
    // Writes the whole catalogue's stored values to the log (the debug menu and the support flow).
    virtual void DumpToLog() = 0;

    void SaveIntOrDelete(std::string_view key, std::optional<int32_t> value)
    {
        if (value)
            SaveInt(key, *value);
        else
            Delete(key);
    }
};

} // namespace Framework::Storage
