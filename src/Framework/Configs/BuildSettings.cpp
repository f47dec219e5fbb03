/*
 * Turns one JSON settings file into an in-memory table of sections, keys and optional texts, then
 * answers lookups from it. Locate picks the path, Load reads the file once and sorts its members,
 * and GetString and FindString read what Load left behind. Load records a bad file in flags
 * instead of passing the failure on, and GetString later turns those flags into the reason it
 * logs.
 */
#include "Framework/Configs/BuildSettings.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/JsonValue.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Framework::Configs
{

namespace
{

// An unset variable and one set to an empty text both come back empty, so Locate moves on to the
// next place in either case.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

// The first place that is named wins, whether or not a file is there: with
// DRAPO_SETTINGS_FILE=/tmp/a.json and no such file, the result is still /tmp/a.json and the home
// folder is not tried.
std::filesystem::path BuildSettings::Locate(const std::string& commandLinePath)
{
    if (!commandLinePath.empty())
        return commandLinePath;
    if (auto fromEnvironment = Environment(EnvironmentVariable); !fromEnvironment.empty())
        return fromEnvironment;
    if (auto config = Environment("XDG_CONFIG_HOME"); !config.empty())
        return std::filesystem::path(config) / "drapo" / "settings.json";
    if (auto home = Environment("HOME"); !home.empty())
        return std::filesystem::path(home) / ".config" / "drapo" / "settings.json";
    return {};
}

BuildSettings BuildSettings::Load(const std::filesystem::path& path, std::shared_ptr<Platform::ILogger> logger)
{
    BuildSettings settings;
    // Stored before the first return, so that GetString can name the path even when nothing was
    // read.
    settings._path = path;
    settings._logger = logger ? std::move(logger) : Platform::DefaultLoggerShared();
    if (path.empty())
        return settings;

    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return settings; // no file: each feature that asks says that it is off
    const std::string name = path.string();
    // stat follows symbolic links, so a link to a regular file passes. A folder or a pipe stops
    // here, before the open, which could block on a pipe.
    if (!S_ISREG(info.st_mode))
    {
        settings._unreadable = true;
        settings._logger->LogError(LogTag, "The build settings file " + name + " is not a file; the features that need it are off.");
        return settings;
    }
    // Mode 0640 masked with 0044 leaves 0040 and warns; 0600 leaves 0 and does not.
    if ((info.st_mode & (S_IRGRP | S_IROTH)) != 0)
        settings._logger->LogWarning(LogTag, "The build settings file " + name +
                                                 " can be read by other users; it holds secrets: make it private (chmod 600).");

    std::ifstream file(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Platform::Text::JsonValue root;
    // A failed open sets the fail bit without the end-of-file bit, so this becomes false and the
    // parse is skipped.
    bool readable = static_cast<bool>(file) || file.eof();
    if (readable)
    {
        try
        {
            root = Platform::Text::JsonValue::Parse(text);
        }
        catch (...)
        {
            // The parser's message may quote the text: it is not logged.
            readable = false;
        }
    }
    // Valid JSON of another kind, such as an array, is refused here too, because AsObject below
    // needs an object.
    if (!readable || root.GetKind() != Platform::Text::JsonValue::Kind::Object)
    {
        settings._unreadable = true;
        settings._logger->LogError(LogTag, "The build settings file " + name +
                                               " cannot be read as a JSON object of sections; the features that need it are off.");
        return settings;
    }

    for (const auto& [sectionName, section] : root.AsObject())
    {
        if (section.GetKind() != Platform::Text::JsonValue::Kind::Object)
        {
            // Noted apart from the sections, so that GetString can tell a section of the wrong
            // kind from one that is not set.
            settings._notSections[sectionName] = true;
            continue;
        }
        auto& keys = settings._sections[sectionName];
        // A value that is not a string keeps its key with no text: for {"A": {"k": 5}}, GetString
        // reports that A.k is not a text, not that it is unset.
        for (const auto& [key, value] : section.AsObject())
            keys[key] = value.GetKind() == Platform::Text::JsonValue::Kind::String
                            ? std::optional<std::string>(value.AsString())
                            : std::nullopt;
    }
    // The earlier returns leave this false, which sends GetString to its file-level reasons.
    settings._loaded = true;
    return settings;
}

// Checks go from the file to the section, the key and the value, and the first that fails logs one
// line and returns none. An empty string is still a text, so it is returned without a line.
std::optional<std::string> BuildSettings::GetString(std::string_view section, std::string_view key,
                                                    std::string_view feature) const
{
    const std::string where = std::string(section) + "." + std::string(key);
    if (!_loaded)
    {
        // The unreadable flag is tested first because such a file also has a path and would
        // otherwise be reported as missing.
        if (_unreadable)
            LogOff(feature, "the build settings file " + _path.string() + " cannot be read");
        else if (_path.empty())
            LogOff(feature, "no place for a build settings file is known (no --settings, " +
                                std::string(EnvironmentVariable) + " or home folder)");
        else
            LogOff(feature, "there is no build settings file at " + _path.string());
        return std::nullopt;
    }
    if (_notSections.contains(section))
    {
        LogOff(feature, "\"" + std::string(section) + "\" in " + _path.string() + " is not a section (an object)");
        return std::nullopt;
    }
    auto found = _sections.find(section);
    if (found == _sections.end())
    {
        LogOff(feature, where + " is not set in " + _path.string());
        return std::nullopt;
    }
    auto value = found->second.find(key);
    if (value == found->second.end())
    {
        LogOff(feature, where + " is not set in " + _path.string());
        return std::nullopt;
    }
    if (!value->second)
    {
        LogOff(feature, where + " in " + _path.string() + " is not a text");
        return std::nullopt;
    }
    return value->second;
}

// Needs no check of the loaded flag, since the sections stay empty until a file is read. A section
// that is not an object was never added to them, so it ends as not found.
std::optional<std::string> BuildSettings::FindString(std::string_view section, std::string_view key) const
{
    auto found = _sections.find(section);
    if (found == _sections.end())
        return std::nullopt;
    auto value = found->second.find(key);
    if (value == found->second.end())
        return std::nullopt;
    return value->second;
}

void BuildSettings::LogOff(std::string_view feature, const std::string& why) const
{
    // A default-constructed object has no logger, as only Load sets one.
    auto& logger = _logger ? *_logger : Platform::DefaultLogger();
    logger.Log(LogTag, std::string(feature) + " is off: " + why + ".");
}

} // namespace Framework::Configs
