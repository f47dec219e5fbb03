#pragma once

#include "Api/Firebase/ICrashlytics.h"
#include "Platform/Core/Logger.h"

#include <memory>
#include <vector>

namespace Framework::Logger
{

// The default logger's handler: hands every line and exception to its handlers in the order
// given (the crash sink, the file writer, the capture handler). A handler that throws never
// breaks logging: what it threw goes straight to the crash reporter, whatever the crash sink's
// switch says, and the remaining handlers still get the call. Any thread; the list never
// changes after construction.
class CompositeLogHandler final : public Platform::ILogHandler
{
public:
    CompositeLogHandler(std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> crashlytics,
                        std::vector<std::shared_ptr<Platform::ILogHandler>> handlers);

    void LogFormat(Platform::LogType type, const Platform::ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext* context) override;

private:
    void ReportHandlerFailure() noexcept;

    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> _crashlytics;
    std::vector<std::shared_ptr<Platform::ILogHandler>> _handlers;
};

} // namespace Framework::Logger
