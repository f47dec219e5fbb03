#pragma once

#include "Api/Analytics/AnalyticsParameters.h"

#include <string>

namespace Drapo::Api::Firebase
{

// The analytics product. Main thread only.
class IFirebaseAnalytics
{
public:
    virtual ~IFirebaseAnalytics() = default;

    // The SDK's name of the sign-up-method user property.
    virtual std::string UserPropertySignUpMethod() const = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    // Sends the event with its parameters in their order: 32-bit integers as integers, floats and
    // doubles as floating-point numbers, texts as they are, every other kind as its text form;
    // a null value is left out (the event still goes, with its other parameters).
    virtual void LogEvent(const std::string& name, const Analytics::AnalyticsParameters& parameters) = 0;
};

} // namespace Drapo::Api::Firebase
