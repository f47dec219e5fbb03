/*
 * Builds the survey settings from one section of the build settings, with the Android key deciding
 * whether the rest is looked up.
 */
#include "Framework/Provider/TapResearch/TapResearchSettings.h"

namespace Kelbrin::Framework::Provider::TapResearch
{

TapResearchSettings TapResearchSettings::Read(const ::Framework::Configs::BuildSettings& settings)
{
    TapResearchSettings read;
    read.androidAppKey = settings.GetString(Section, "AndroidAppKey", "The survey wall").value_or("");
    // IsConfigured is already false without the key, whatever the tag, so the remaining lookups
    // are skipped.
    if (read.androidAppKey.empty())
        return read;
    read.bankPlacementIdAndroid = settings.GetString(Section, "BankPlacementIdAndroid", "The survey wall").value_or("");
    // IsConfigured does not depend on the iOS values.
    read.iosAppKey = settings.FindString(Section, "IosAppKey").value_or("");
    read.bankPlacementIdIos = settings.FindString(Section, "BankPlacementIdIos").value_or("");
    return read;
}

} // namespace Kelbrin::Framework::Provider::TapResearch
