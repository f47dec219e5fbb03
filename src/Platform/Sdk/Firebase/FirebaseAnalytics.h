#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Sdk::Firebase
{

// One parameter of an analytics event, in the three kinds the SDK sends.
struct Parameter
{
    std::string Name;
    std::variant<int64_t, double, std::string> Value;

    bool operator==(const Parameter&) const = default;
};

// The analytics SDK. The stand-in sends nothing: it keeps what it is given (the last
// `MaxKeptEvents` events, the user id and properties, the collection switch) for whoever checks.
// Any thread.
class FirebaseAnalytics
{
public:
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";
    static constexpr size_t MaxKeptEvents = 1000;

    struct Event
    {
        std::string Name;
        std::vector<Parameter> Parameters;
    };

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& property);
    static void LogEvent(const std::string& name, std::vector<Parameter> parameters);

    // What the stand-in was given.
    static std::vector<Event> Events();
    static std::optional<bool> AnalyticsCollectionEnabled();
    static std::optional<std::string> UserId();
    static std::map<std::string, std::string> UserProperties();
    // Forgets everything (test fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::Firebase
