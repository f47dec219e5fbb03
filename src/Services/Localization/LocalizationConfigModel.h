#pragma once

#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Framework::Localization
{

// The remote setting "localization_version": which translation sheet to download, and its
// version. A sheet is downloaded when the version is higher than the one applied last on the
// device, or when either version is missing.
struct LocalizationConfigModel
{
    // The sheet's address; missing: the default sheet of the content host.
    std::optional<std::string> DataUrl;
    std::optional<int32_t> UpdateVersion;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("DataUrl", &LocalizationConfigModel::DataUrl),
            Field("UpdateVersion", &LocalizationConfigModel::UpdateVersion),
        };
    }
};

} // namespace Framework::Localization
