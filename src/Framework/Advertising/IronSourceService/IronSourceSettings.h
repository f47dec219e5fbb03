#pragma once

#include "Framework/Configs/BuildSettings.h"

#include <string>

namespace Framework::Advertising::IronSourceService
{

// The ad network's settings of a run, section "IronSource" of the build settings file:
// "AppKey" (the application key the network issued for Android, the platform this client
// plays) and "Mode": "sdk" (the default) plays the network's SDK, "editor" the development
// double, "none" builds without ads (the null objects). Without a key the mode is `None`, said
// in one line that never holds the key. Immutable once read.
struct IronSourceSettings
{
    enum class Mode
    {
        Sdk,
        Editor,
        None,
    };

    static constexpr const char* Section = "IronSource";

    std::string AppKey;
    Mode AdsMode = Mode::None;

    static IronSourceSettings Read(const Configs::BuildSettings& settings);
};

} // namespace Framework::Advertising::IronSourceService
