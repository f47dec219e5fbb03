#pragma once

#include "Framework/Configs/BuildSettings.h"

#include <optional>
#include <string>

namespace Framework::Analytics::AppsFlyerAnalytics
{

// The attribution service's keys of this application, from the build settings (section
// "AppsFlyer": "DevKey", the developer key, and "AppID", the store id of the iOS edition). The
// attribution sink needs both; without them it is off. Never logged.
struct AppsFlyerSettings
{
    static constexpr const char* Section = "AppsFlyer";

    std::optional<std::string> DevKey;
    std::optional<std::string> AppID;

    bool IsComplete() const { return DevKey && !DevKey->empty() && AppID && !AppID->empty(); }

    // Reads the two keys without a line: the sink says once that it is off.
    static AppsFlyerSettings Read(const Configs::BuildSettings& settings)
    {
        return AppsFlyerSettings{settings.FindString(Section, "DevKey"),
                                 settings.FindString(Section, "AppID")};
    }
};

} // namespace Framework::Analytics::AppsFlyerAnalytics
