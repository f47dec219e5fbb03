#pragma once

#include "Framework/Configs/BuildSettings.h"

#include <optional>
#include <string>

namespace Kelbrin::Framework::Provider::TapResearch
{

// The survey network's settings of a run, section "TapResearch" of the build settings file:
// "AndroidAppKey" (the key the network issued for Android, the platform this client plays),
// "IosAppKey" (kept, never read), and the survey placements' tags "BankPlacementIdAndroid" and
// "BankPlacementIdIos" (32 hexadecimal characters each, issued by the network). Without the
// Android key and tag the survey wall is off, said in one line that holds neither. Immutable once
// read.
struct TapResearchSettings
{
    static constexpr const char* Section = "TapResearch";

    std::string androidAppKey;
    std::string iosAppKey;
    bool isDebugEnabled = false;
    std::string bankPlacementIdAndroid;
    std::string bankPlacementIdIos;

    std::string GetAppKey() const { return androidAppKey; }
    bool IsDebugEnabled() const { return false; }
    // Both the key and the tag are there.
    bool IsConfigured() const { return !androidAppKey.empty() && !bankPlacementIdAndroid.empty(); }

    static TapResearchSettings Read(const ::Framework::Configs::BuildSettings& settings);
};

} // namespace Kelbrin::Framework::Provider::TapResearch
