/*
 * Forwards crash reporting calls to the SDK's static Crashlytics functions with their arguments
 * unchanged. Nothing is caught, checked or logged on the way, so whatever the SDK throws reaches
 * the caller, and a null exception pointer is passed on as it is.
 */
#include "Framework/Firebase/MobileCrashlytics.h"

#include "Platform/Sdk/Firebase/Crashlytics.h"

namespace Framework::Firebase
{

bool MobileCrashlytics::IsCrashlyticsCollectionEnabled() const
{
    return Platform::Sdk::Firebase::Crashlytics::IsCrashlyticsCollectionEnabled();
}

void MobileCrashlytics::SetIsCrashlyticsCollectionEnabled(bool enabled)
{
    Platform::Sdk::Firebase::Crashlytics::SetIsCrashlyticsCollectionEnabled(enabled);
}

void MobileCrashlytics::SetUserId(const std::string& identifier)
{
    Platform::Sdk::Firebase::Crashlytics::SetUserId(identifier);
}

void MobileCrashlytics::Log(const std::string& message)
{
    Platform::Sdk::Firebase::Crashlytics::Log(message);
}

void MobileCrashlytics::LogException(const std::exception_ptr& exception)
{
    Platform::Sdk::Firebase::Crashlytics::LogException(exception);
}

} // namespace Framework::Firebase
