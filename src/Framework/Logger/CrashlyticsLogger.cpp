/*
 * Forwards exceptions and the user id to the crash reporter while an atomic switch is on, and
 * ignores plain lines.
 */
#include "Framework/Logger/CrashlyticsLogger.h"

#include "Framework/Logger/WarningException.h"
#include "Platform/Core/Exceptions.h"

namespace Framework::Logger
{

CrashlyticsLogger::CrashlyticsLogger(std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> crashlytics)
    : _crashlytics(std::move(crashlytics))
{
}

void CrashlyticsLogger::LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                                  std::span<const std::string>)
{
}

void CrashlyticsLogger::LogException(const std::exception_ptr& exception, const Platform::ILogContext*)
{
    if (!_enabled.load() || !exception)
        return;
    if (Platform::TryGetException<WarningException>(exception))
        return;
    _crashlytics->LogException(exception);
}

void CrashlyticsLogger::SetUserId(const std::string& id)
{
    // An id set before Enable is dropped, not kept for later, so the caller has to set it after
    // enabling. Exceptions logged before then are lost in the same way.
    if (_enabled.load())
        _crashlytics->SetUserId(id);
}

bool CrashlyticsLogger::Enable()
{
    _enabled.store(true);
    return true;
}

} // namespace Framework::Logger
