/*
 * Holds on/off switches as plain booleans and pairs each one with its JSON key in a compile-time
 * table, through which the JSON record code reaches the fields.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Api::FeatureFlag
{

// The switches under the remote key "featureFlags". Members that are absent keep these defaults.
struct FeaturesFlagsModel
{
    bool EnableRepair = false;
    bool EnableStepStatusEventLogin = false;
    bool EnableTrackingLoadingSteps = false;
    // The one switch that starts on, so turning it off takes an explicit false: the text
    // {"EnableFlashSale": true} leaves this one true, sets that one and keeps the other eight
    // false.
    bool EnableGooglePubSubEvents = true;
    bool EnableIncentivizedAdsButton = false;
    bool EnableFlashSale = false;
    bool EnableZUDAMarketplace = false;
    bool EnableUploadLookImage = false;
    bool EnableZendesk = false;
    bool EnableFirstTutorialAnimation = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // A new switch needs an entry here as well as its field, or its key has nothing to map to.
        // The quoted key is separate from the member's name, so renaming the member alone keeps
        // the key.
        return Members{
            Field("EnableRepair", &FeaturesFlagsModel::EnableRepair),
            Field("EnableStepStatusEventLogin", &FeaturesFlagsModel::EnableStepStatusEventLogin),
            Field("EnableTrackingLoadingSteps", &FeaturesFlagsModel::EnableTrackingLoadingSteps),
            Field("EnableGooglePubSubEvents", &FeaturesFlagsModel::EnableGooglePubSubEvents),
            Field("EnableIncentivizedAdsButton", &FeaturesFlagsModel::EnableIncentivizedAdsButton),
            Field("EnableFlashSale", &FeaturesFlagsModel::EnableFlashSale),
            Field("EnableZUDAMarketplace", &FeaturesFlagsModel::EnableZUDAMarketplace),
            Field("EnableUploadLookImage", &FeaturesFlagsModel::EnableUploadLookImage),
            Field("EnableZendesk", &FeaturesFlagsModel::EnableZendesk),
            Field("EnableFirstTutorialAnimation", &FeaturesFlagsModel::EnableFirstTutorialAnimation),
        };
    }
};

} // namespace Drapo::Api::FeatureFlag
