/*
 * Starts from the `None` default and leaves it only once a non-empty key is found.
 */
#include "Framework/Advertising/IronSourceService/IronSourceSettings.h"

namespace Framework::Advertising::IronSourceService
{

IronSourceSettings IronSourceSettings::Read(const Configs::BuildSettings& settings)
{
    IronSourceSettings read;
    const auto mode = settings.FindString(Section, "Mode");
    // Checked before the key is asked for, so a build without ads needs none.
    if (mode && *mode == "none")
        return read;
    const auto key = settings.GetString(Section, "AppKey", "Rewarded video");
    if (!key || key->empty())
        return read;
    read.AppKey = *key;
    // The match is exact: "editor" gives the double, while "Editor" or an absent mode gives the
    // SDK.
    read.AdsMode = mode && *mode == "editor" ? Mode::Editor : Mode::Sdk;
    return read;
}

} // namespace Framework::Advertising::IronSourceService
