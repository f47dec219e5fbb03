#pragma once

namespace Drapo::Api::FeatureFlag
{

// The switches that the remote configuration turns on and off, one question each, answered from
// the model held at the moment of the call. Main thread only.
class IFeatureFlagService
{
public:
    virtual ~IFeatureFlagService() = default;

    virtual bool IsEnabledStepStatusEventLogin() const = 0;
    virtual bool IsEnabledStreakRepair() const = 0;
    virtual bool IsEnabledTrackingLoadingSteps() const = 0;
    virtual bool IsEnableGooglePubSubEvents() const = 0;
    virtual bool IsEnabledIncentivizedAdsButton() const = 0;
    virtual bool IsEnabledUploadLookImage() const = 0;
    virtual bool IsEnabledFlashSale() const = 0;
    virtual bool IsZendeskEnabled() const = 0;
    virtual bool IsFirstTutorialAnimationEnabled() const = 0;
};

} // namespace Drapo::Api::FeatureFlag
