/*
 * Passes analytics calls on to the SDK's static functions; only an event's parameters are reworked
 * on the way. LogEvent runs them through ToParameters, which builds a new list and leaves the
 * caller's parameters untouched.
 */
#include "Framework/Firebase/MobileFirebaseAnalytics.h"

namespace Framework::Firebase
{

namespace
{
using Drapo::Api::Analytics::AnalyticsValue;
using Platform::Sdk::Firebase::FirebaseAnalytics;
} // namespace

std::string MobileFirebaseAnalytics::UserPropertySignUpMethod() const
{
    return FirebaseAnalytics::UserPropertySignUpMethod;
}

void MobileFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled)
{
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(enabled);
}

void MobileFirebaseAnalytics::SetUserId(const std::string& userId)
{
    FirebaseAnalytics::SetUserId(userId);
}

void MobileFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property)
{
    FirebaseAnalytics::SetUserProperty(name, property);
}

void MobileFirebaseAnalytics::LogEvent(const std::string& name,
                                       const Drapo::Api::Analytics::AnalyticsParameters& parameters)
{
    FirebaseAnalytics::LogEvent(name, ToParameters(parameters));
}

std::vector<Platform::Sdk::Firebase::Parameter>
MobileFirebaseAnalytics::ToParameters(const Drapo::Api::Analytics::AnalyticsParameters& parameters)
{
    std::vector<Platform::Sdk::Firebase::Parameter> converted;
    // An upper bound: skipped nulls only leave spare capacity.
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters)
    {
        // Must come before the switch: the kind of a nullable integer says nothing about its
        // having a value, and AsInteger needs one. Three parameters with one null give a list of
        // two.
        if (value.IsNull())
            continue;
        switch (value.GetKind())
        {
        case AnalyticsValue::Kind::Int32:
        case AnalyticsValue::Kind::NullableInt32:
            converted.push_back({key, value.AsInteger()});
            break;
        case AnalyticsValue::Kind::Double:
        case AnalyticsValue::Kind::Float:
            converted.push_back({key, value.AsDouble()});
            break;
        // A kind added to the enum without a case of its own also ends here and is sent as text.
        default:
            converted.push_back({key, value.ToText()});
            break;
        }
    }
    return converted;
}

} // namespace Framework::Firebase
