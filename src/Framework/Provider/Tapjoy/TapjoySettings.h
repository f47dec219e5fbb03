#pragma once

#include "Framework/Configs/BuildSettings.h"

#include <string>

namespace Kelbrin::Framework::Provider::Tapjoy
{

// The offer network's settings of a run, section "Tapjoy" of the build settings file:
// "AndroidAppKey" (the SDK key the network issued for Android, the platform this client plays),
// "IosAppKey" (kept, never read) and "PlacementName" (the offer wall's placement, as configured
// with the network). Without the key and the placement the offer wall is off, said in one line
// that holds neither. Immutable once read.
struct TapjoySettings
{
    static constexpr const char* Section = "Tapjoy";

    std::string androidAppKey;
    std::string iosAppKey;
    bool isTestingEnabled = false;
    std::string placementName;

    bool IsTestingEnabled() const { return false; }
    bool IsConfigured() const { return !androidAppKey.empty() && !placementName.empty(); }

    static TapjoySettings Read(const ::Framework::Configs::BuildSettings& settings);
};

} // namespace Kelbrin::Framework::Provider::Tapjoy
