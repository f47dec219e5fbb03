#pragma once

// A logger of its own for a service under test: every line kept with its level ("Info",
// "Warning", "Error", "Exception"), so that a test reads which lines a failure left.

#include "Platform/Core/Logger.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ServiceTests
{

class RecordingLog final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType type, const Platform::ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        std::lock_guard lock(_mutex);
        _lines.push_back(LevelOf(type) + ": " + Platform::FormatPlaceholders(format, args));
    }
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext*) override
    {
        std::lock_guard lock(_mutex);
        _lines.push_back("Exception: " + Platform::DescribeException(exception));
    }

    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    std::string Text() const
    {
        std::string text;
        for (const auto& line : Lines())
            text += line + "\n";
        return text;
    }
    // The lines of one level, in order.
    std::vector<std::string> Of(const std::string& level) const
    {
        std::vector<std::string> found;
        for (const auto& line : Lines())
            if (line.starts_with(level + ": "))
                found.push_back(line.substr(level.size() + 2));
        return found;
    }
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

    static std::pair<std::shared_ptr<RecordingLog>, std::shared_ptr<Platform::ILogger>> Make()
    {
        auto log = std::make_shared<RecordingLog>();
        return {log, std::make_shared<Platform::Logger>(log)};
    }

private:
    static std::string LevelOf(Platform::LogType type)
    {
        switch (type)
        {
        case Platform::LogType::Warning:
            return "Warning";
        case Platform::LogType::Error:
        case Platform::LogType::Assert:
            return "Error";
        case Platform::LogType::Exception:
            return "Exception";
        case Platform::LogType::Log:
            break;
        }
        return "Info";
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace ServiceTests
