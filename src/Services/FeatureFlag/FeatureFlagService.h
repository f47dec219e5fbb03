/*
 * Answers yes/no questions about optional features from one model held in memory. The remote
 * configuration side finds the service by its key and calls `UpdateModel`; each query then reads
 * one member of the stored copy at the moment of the call. No change is announced, so a caller
 * that keeps an answer goes on with the old one until it asks again.
 */
#pragma once

#include "Api/FeatureFlag/FeaturesFlagsModel.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::FeatureFlag
{

// The switches of "featureFlags": the defaults until the remote configuration arrives, then the
// last model handed over, replaced whole (a member it omits is back at its default).
class FeatureFlagService final : public Api::FeatureFlag::IFeatureFlagService,
                                 public Api::RemoteConfig::IRemoteConfig<Api::FeatureFlag::FeaturesFlagsModel>
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::FeatureFlag::IFeatureFlagService,
                                                Api::RemoteConfig::IRemoteConfig<Api::FeatureFlag::FeaturesFlagsModel>>;
    static constexpr const char* Key = "featureFlags";

    bool IsEnabledStepStatusEventLogin() const override { return _model.EnableStepStatusEventLogin; }
    // The member read here is `EnableRepair`, without the "Streak" of the query's name.
    bool IsEnabledStreakRepair() const override { return _model.EnableRepair; }
    bool IsEnabledTrackingLoadingSteps() const override { return _model.EnableTrackingLoadingSteps; }
    bool IsEnableGooglePubSubEvents() const override { return _model.EnableGooglePubSubEvents; }
    bool IsEnabledIncentivizedAdsButton() const override { return _model.EnableIncentivizedAdsButton; }
    bool IsEnabledUploadLookImage() const override { return _model.EnableUploadLookImage; }
    bool IsEnabledFlashSale() const override { return _model.EnableFlashSale; }
    bool IsZendeskEnabled() const override { return _model.EnableZendesk; }
    bool IsFirstTutorialAnimationEnabled() const override { return _model.EnableFirstTutorialAnimation; }

    std::string RemoteConfigKey() const override { return Key; }
    // The model is copied, so the queries do not depend on the caller's object afterwards.
    void UpdateModel(const Api::FeatureFlag::FeaturesFlagsModel& model) override { _model = model; }

private:
    // Its own member defaults are the answers until the first `UpdateModel`.
    Api::FeatureFlag::FeaturesFlagsModel _model;
};

} // namespace Drapo::ApplicationLayer::FeatureFlag
