#pragma once

#include <exception>
#include <string>

namespace Drapo::Api::Firebase
{

// The crash reporter, as the rest of the client sees it (a thin wrapper over the SDK). Called
// from any thread: the logger's handlers report from whichever thread logs. It records whatever
// it is given; the logger's crash sink decides what reaches it.
class ICrashlytics
{
public:
    virtual ~ICrashlytics() = default;

    // The SDK's collection switch, turned on by the outside services' start-up.
    virtual bool IsCrashlyticsCollectionEnabled() const = 0;
    virtual void SetIsCrashlyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
    // A breadcrumb line shown beside the next recorded exception.
    virtual void Log(const std::string& message) = 0;
    // A non-fatal exception.
    virtual void LogException(const std::exception_ptr& exception) = 0;
};

} // namespace Drapo::Api::Firebase
