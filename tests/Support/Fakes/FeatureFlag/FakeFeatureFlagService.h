/*
 * Answers each feature query from its own public bool, so a test switches one feature by assigning
 * a field and leaves the others alone. The field is read at the moment of the call; changing it
 * raises no event.
 */
#pragma once

#include "Api/FeatureFlag/IFeatureFlagService.h"

namespace Support::Fakes
{

// Every feature off until a test turns it on.
class FakeFeatureFlagService : public Drapo::Api::FeatureFlag::IFeatureFlagService
{
public:
    bool IsEnabledStepStatusEventLogin() const override { return stepStatusEventLogin; }
    bool IsEnabledStreakRepair() const override { return streakRepair; }
    bool IsEnabledTrackingLoadingSteps() const override { return trackingLoadingSteps; }
    // `override` ties this spelling to the interface's, so renaming it here alone does not
    // compile.
    bool IsEnableGooglePubSubEvents() const override { return googlePubSubEvents; }
    bool IsEnabledIncentivizedAdsButton() const override { return incentivizedAdsButton; }
    bool IsEnabledUploadLookImage() const override { return uploadLookImage; }
    bool IsEnabledFlashSale() const override { return flashSale; }
    bool IsZendeskEnabled() const override { return zendesk; }
    bool IsFirstTutorialAnimationEnabled() const override { return firstTutorialAnimation; }

    // Without the initialisers a fake declared as a plain local would hold indeterminate flags.
    bool stepStatusEventLogin = false;
    bool streakRepair = false;
    bool trackingLoadingSteps = false;
    bool googlePubSubEvents = false;
    bool incentivizedAdsButton = false;
    bool uploadLookImage = false;
    bool flashSale = false;
    bool zendesk = false;
    bool firstTutorialAnimation = false;
};

} // namespace Support::Fakes
