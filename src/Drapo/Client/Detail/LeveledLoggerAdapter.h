#pragma once

#include <memory>

#include "Framework/Logger/ILeveledLogger.h"
#include "Platform/Core/Logger.h"

namespace Drapo::Client::Detail
{

// The platform logger interface over one leveled logger of the host's logger provider, so that
// the hub connection writes its lines where the host decides (the application's provider discards
// them). Plain lines are Information, warnings Warning, errors, assertions and exceptions Error.
// A line's tag is left out when it is the logger's own category. Any thread.
class LeveledLoggerAdapter final : public Platform::ILogger
{
public:
    LeveledLoggerAdapter(std::shared_ptr<Framework::Logger::ILeveledLogger> logger, std::string category);

    using Platform::ILogger::Log;
    void Log(Platform::LogType type, const std::string& message) override;
    void Log(Platform::LogType type, const std::string& tag, const std::string& message) override;
    void LogFormat(Platform::LogType type, const Platform::ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext* context = nullptr) override;

    // Lines go to the leveled logger, never to a handler.
    std::shared_ptr<Platform::ILogHandler> Handler() const override { return nullptr; }
    void SetHandler(std::shared_ptr<Platform::ILogHandler>) override {}

private:
    std::shared_ptr<Framework::Logger::ILeveledLogger> _logger;
    std::string _category;
};

} // namespace Drapo::Client::Detail
