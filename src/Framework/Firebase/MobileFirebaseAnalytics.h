#pragma once

#include "Api/Firebase/IFirebaseAnalytics.h"
#include "Platform/Sdk/Firebase/FirebaseAnalytics.h"

#include <vector>

namespace Framework::Firebase
{

// The analytics wrapper over the SDK: no state of its own. Parameters are converted in their
// order by the value's kind: a 32-bit integer (or a nullable one with a value) becomes the SDK's
// integer, a double or a float (widened) its floating-point number, a text its text, and every
// other kind its text form (AnalyticsValue::ToText: "True", a member name, "5" for a 64-bit
// integer, compact JSON for an array). A null value is left out; the event still goes.
class MobileFirebaseAnalytics final : public Drapo::Api::Firebase::IFirebaseAnalytics
{
public:
    std::string UserPropertySignUpMethod() const override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
    void LogEvent(const std::string& name, const Drapo::Api::Analytics::AnalyticsParameters& parameters) override;

    // The conversion above.
    static std::vector<Platform::Sdk::Firebase::Parameter>
    ToParameters(const Drapo::Api::Analytics::AnalyticsParameters& parameters);
};

} // namespace Framework::Firebase
