/*
 * Collects what goes through the default logger by putting its own handler in place for the
 * object's lifetime; messages are turned into text on arrival, and the readers work on copies.
 */
#include "Support/Net/LogCapture.h"

#include "Platform/Core/Logger.h"

namespace Support
{

struct LogCapture::Sink final : Platform::ILogHandler
{
    mutable std::mutex mutex;
    std::vector<std::string> lines;

    void LogFormat(Platform::LogType type, const Platform::ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        std::lock_guard lock(mutex);
        lines.push_back(Platform::FormatPlaceholders(format, args));
    }

    void LogException(const std::exception_ptr& exception, const Platform::ILogContext*) override
    {
        std::lock_guard lock(mutex);
        lines.push_back(Platform::DescribeException(exception));
    }
};

// The previous handler is read before the body installs the sink, so overlapping captures must end
// in reverse order of creation.
LogCapture::LogCapture() : _sink(std::make_shared<Sink>()), _previous(Platform::DefaultLogger().Handler())
{
    Platform::DefaultLogger().SetHandler(_sink);
}

LogCapture::~LogCapture()
{
    Platform::DefaultLogger().SetHandler(_previous);
}

std::vector<std::string> LogCapture::Lines() const
{
    // Copying under the sink's mutex lets the caller walk the result while other threads go on
    // logging.
    std::lock_guard lock(_sink->mutex);
    return _sink->lines;
}

std::string LogCapture::Text() const
{
    std::string text;
    for (const auto& line : Lines())
        text += line + "\n";
    return text;
}

} // namespace Support
