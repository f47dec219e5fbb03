/*
 * Turns the build settings' Tapjoy section into a settings value, leaving an empty string where a
 * value is absent.
 */
#include "Framework/Provider/Tapjoy/TapjoySettings.h"

namespace Kelbrin::Framework::Provider::Tapjoy
{

TapjoySettings TapjoySettings::Read(const ::Framework::Configs::BuildSettings& settings)
{
    TapjoySettings read;
    read.androidAppKey = settings.GetString(Section, "AndroidAppKey", "The offer wall").value_or("");
    // Without the Android key IsConfigured is false whatever the placement, so the other two
    // values are not looked up.
    if (read.androidAppKey.empty())
        return read;
    read.placementName = settings.GetString(Section, "PlacementName", "The offer wall").value_or("");
    read.iosAppKey = settings.FindString(Section, "IosAppKey").value_or("");
    return read;
}

} // namespace Kelbrin::Framework::Provider::Tapjoy
