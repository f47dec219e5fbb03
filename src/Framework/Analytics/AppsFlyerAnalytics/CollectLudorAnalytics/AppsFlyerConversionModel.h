#pragma once

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

#include <string>
#include <vector>

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

// The remote setting "AppsFlyerConversionConfig": the media sources whose web-to-app installs
// carry the engine-analytics data (a null list reads as empty).
struct AppsFlyerConversionModel
{
    Platform::Nullable<std::vector<std::string>> MediaSources = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("MediaSources", &AppsFlyerConversionModel::MediaSources)};
    }
};

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
