#pragma once

#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <string>

namespace Drapo::ApplicationLayer::Loading
{

// The remote setting "loadingErrorFlow"; the defaults apply without one.
struct LoadingErrorFlowModel
{
    // A failed boot may show the critical-error dialog.
    bool IsEnableErrorDialog = true;
    // Every n-th counted failure offers the reinstall screen; 0 never.
    std::int32_t ShowDeleteDialogAfter = 2;
    // The quiet time, in minutes, after which the count starts again.
    float MinutesToClearShowValue = 30.0f;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("IsEnableErrorDialog", &LoadingErrorFlowModel::IsEnableErrorDialog),
            Field("ShowDeleteDialogAfter", &LoadingErrorFlowModel::ShowDeleteDialogAfter),
            Field("MinutesToClearShowValue", &LoadingErrorFlowModel::MinutesToClearShowValue),
        };
    }
};

// The counter as stored on the device.
struct SavedLoadingErrorFlow
{
    std::string savedTime;
    std::int32_t showedCount = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("savedTime", &SavedLoadingErrorFlow::savedTime),
            Field("showedCount", &SavedLoadingErrorFlow::showedCount),
        };
    }
};

} // namespace Drapo::ApplicationLayer::Loading
