/*
 * Maps typed settings onto the engine's integer and string entries and can write the catalogued
 * keys to the log. A bool travels as an integer and is checked when it comes back, while a date
 * goes through the generic save and load pair. Loads answer with an empty optional when there is
 * no usable value, which leaves the choice of a default to the caller. The dump reads the engine's
 * entries directly, one group of catalogue fields at a time, with a reader suited to how that
 * group is stored.
 */
#include "Framework/Storage/PlayerPrefsStorage.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/NumberText.h"

#include <functional>
#include <vector>

namespace Framework::Storage
{

namespace
{

using Platform::Engine::PlayerPrefs;
using Field = LocalStorageKeys::Field;

// Builds one dump line: a field named Volume with key vol and value 7 reads "Volume (vol): 7".
std::string Entry(const Field& field, const std::string& value)
{
    std::string entry(field.Name);
    entry += " (";
    entry += field.Key;
    entry += "): ";
    entry += value;
    return entry;
}

} // namespace

// Flush and DumpToLog use the logger without a null check, so it has to be a real one.
PlayerPrefsStorage::PlayerPrefsStorage(std::shared_ptr<Platform::ILogger> logger) : _logger(std::move(logger))
{
}

void PlayerPrefsStorage::Delete(std::string_view key)
{
    PlayerPrefs::DeleteKey(key);
}

void PlayerPrefsStorage::SaveInt(std::string_view key, int32_t value)
{
    PlayerPrefs::SetInt(key, value);
}

std::optional<int32_t> PlayerPrefsStorage::LoadInt(std::string_view key)
{
    return PlayerPrefs::TryGetInt(key);
}

void PlayerPrefsStorage::SaveBool(std::string_view key, bool value)
{
    // Bools share the integer entries; LoadBool accepts just these two numbers, so both methods
    // have to change together.
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

std::optional<bool> PlayerPrefsStorage::LoadBool(std::string_view key)
{
    const std::optional<int32_t> value = LoadInt(key);
    // An empty optional equals neither 0 nor 1, so a missing key falls through both tests. A
    // stored 2 does too, and reads as no value instead of as true.
    if (value == 0)
        return false;
    if (value == 1)
        return true;
    return std::nullopt;
}

void PlayerPrefsStorage::SaveString(std::string_view key, std::string_view value)
{
    PlayerPrefs::SetString(key, value);
}

std::optional<std::string> PlayerPrefsStorage::LoadString(std::string_view key)
{
    return PlayerPrefs::TryGetString(key);
}

void PlayerPrefsStorage::SaveDateTime(std::string_view key, const Platform::DateTimeOffset& value)
{
    // LoadDateTime reads through LoadValue, the counterpart of this call, so the two must agree on
    // the stored form. DumpToLog also expects a date to be a string entry.
    Save(key, value);
}

std::optional<Platform::DateTimeOffset> PlayerPrefsStorage::LoadDateTime(std::string_view key)
{
    return LoadValue<Platform::DateTimeOffset>(key);
}

void PlayerPrefsStorage::Flush()
{
    PlayerPrefs::Save();
    // Nothing is checked after the save call, so this line tells that a save was requested, not
    // that it succeeded.
    _logger->Log(LogTag, "PlayerPrefs saved to disk (or at least save process initiated)");
}

void PlayerPrefsStorage::DumpToLog()
{
    // One group: its heading, its keys and how a stored value of the group reads (none: skipped).
    const auto dump = [&](const char* heading, std::span<const Field> fields,
                          const std::function<std::optional<std::string>(const Field&)>& read)
    {
        // The whole group is collected into one text and logged once, so other messages cannot
        // split it. A group with no stored keys still logs its heading.
        std::string line = heading;
        line += '\n';
        bool first = true;
        for (const Field& field : fields)
        {
            const std::optional<std::string> value = read(field);
            if (!value)
                continue;
            // The break goes before each entry but the first, since the heading has already ended
            // its own line. Two entries give heading, break, entry, break, entry, with no break at
            // the end.
            if (!first)
                line += '\n';
            first = false;
            line += Entry(field, *value);
        }
        _logger->Log(line);
    };
    const auto asInt = [](const Field& field) -> std::optional<std::string>
    {
        if (const auto value = PlayerPrefs::TryGetInt(field.Key))
            return std::to_string(*value);
        return std::nullopt;
    };
    const auto asFloat = [](const Field& field) -> std::optional<std::string>
    {
        if (const auto value = PlayerPrefs::TryGetFloat(field.Key))
            return Platform::Text::RoundTripString(*value);
        return std::nullopt;
    };
    const auto asString = [](const Field& field) { return PlayerPrefs::TryGetString(field.Key); };
    const auto asDictionary = [&](const Field& field) -> std::optional<std::string>
    {
        const auto text = PlayerPrefs::TryGetString(field.Key);
        if (!text)
            return std::nullopt;
        // A text that cannot be parsed must not stop the dump, so the error is logged here and the
        // failure text becomes the entry's value. As this runs while the group is still being
        // collected, the error appears in the log before the group.
        try
        {
            const auto map =
                Platform::Text::Json::Deserialize<std::optional<Platform::Text::JsonObject>>(*text);
            // A parse that yields an empty optional counts as 0 items, so the key is still listed;
            // a key that is not stored is skipped above.
            return "Dictionary of " + std::to_string(map ? map->Count() : 0) + " items";
        }
        catch (...)
        {
            const std::string failure = "Can't read dictionary key " + std::string(field.Key);
            Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, std::current_exception(),
                                                        failure);
            return failure;
        }
    };
    const auto asList = [&](const Field& field) -> std::optional<std::string>
    {
        const auto text = PlayerPrefs::TryGetString(field.Key);
        if (!text)
            return std::nullopt;
        try
        {
            const auto list =
                Platform::Text::Json::Deserialize<std::optional<std::vector<std::string>>>(*text);
            return "List of " + std::to_string(list ? list->size() : 0) + " string(s)";
        }
        catch (...)
        {
            Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, std::current_exception(),
                                                        "Can't read list key " + std::string(field.Key));
            // Returning a text instead of an empty optional keeps the unreadable key visible in
            // its group.
            return std::string("Failed to read");
        }
    };

    dump("Local storage integers:", LocalStorageKeys::Ints::Fields(), asInt);
    // Bools are printed as their stored integers, so true shows as 1, and a number that LoadBool
    // would refuse is visible too.
    dump("Local storage bools:", LocalStorageKeys::Bools::Fields(), asInt);
    dump("Local storage floats:", LocalStorageKeys::Floats::Fields(), asFloat);
    dump("Local storage strings:", LocalStorageKeys::Strings::Fields(), asString);
    dump("Local storage objects:", LocalStorageKeys::Objects::Fields(), asString);
    dump("Local storage dates:", LocalStorageKeys::Dates::Fields(), asString);
    dump("Local storage dictionaries:", LocalStorageKeys::Dictionaries::Fields(), asDictionary);
    dump("Local storage string lists:", LocalStorageKeys::Lists::Fields(), asList);
}

} // namespace Framework::Storage
