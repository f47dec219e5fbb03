#pragma once

#include "Api/Firebase/ICrashlytics.h"
#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Platform/Core/Logger.h"

#include <atomic>
#include <memory>

namespace Framework::Logger
{

// The crash-report sink of the handler chain. Plain lines never reach the crash reporter; an
// exception does once the sink is enabled, unless it is a WarningException (or derived from
// one). Disabled from construction until the outside services' start-up enables it; there is no
// way back. Any thread.
class CrashlyticsLogger final : public Platform::ILogHandler, public ICrashlyticsLogger
{
public:
    explicit CrashlyticsLogger(std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> crashlytics);

    bool Enabled() const { return _enabled.load(); }

    void LogFormat(Platform::LogType type, const Platform::ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext* context) override;
    void SetUserId(const std::string& id) override;
    bool Enable() override;

private:
    std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> _crashlytics;
    std::atomic<bool> _enabled{false};
};

} // namespace Framework::Logger
