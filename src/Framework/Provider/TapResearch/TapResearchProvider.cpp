/*
 * Bridges the survey SDK's static callbacks to one status stream and keeps the records needed to
 * show a placement later. InitializeByUserId connects the callbacks; ready and unavailable reports
 * then add and remove entries in _readyPlacements, which ShowContent consults. A placement can
 * therefore be shown only after the SDK has reported it ready and before it reports it
 * unavailable. Opened, dismissed and reward reports pass through as statuses and leave the map
 * alone.
 */
#include "Framework/Provider/TapResearch/TapResearchProvider.h"

namespace Kelbrin::Framework::Provider::TapResearch::Internal
{

namespace Sdk = Platform::Sdk::TapResearch;
using Api::TapResearchPlacementStatus;

TapResearchProvider::TapResearchProvider(std::shared_ptr<TapResearchSettings> settings,
                                         std::shared_ptr<Platform::ILogger> logger)
    : _settings(settings ? std::move(settings) : std::make_shared<TapResearchSettings>()), _logger(std::move(logger))
{
}

void TapResearchProvider::InitializeByUserId(const std::string& userId)
{
    // Needs a provider owned by a shared_ptr; otherwise this handle is empty and the callbacks
    // below do nothing.
    std::weak_ptr<TapResearchProvider> weak = weak_from_this();
    // Builds a callback with a fixed status, for events that do nothing but raise one.
    auto status = [weak](TapResearchPlacementStatus status)
    {
        return [weak, status](const Sdk::TRPlacement& placement)
        {
            if (auto self = weak.lock())
                self->Raise(placement.placementIdentifier, status);
        };
    };
    Sdk::TapResearch::SetOnPlacementUnavailable(
        [weak](std::string placementId)
        {
            if (auto self = weak.lock())
                self->OnPlacementUnavailable(placementId);
        });
    Sdk::TapResearch::SetOnPlacementReady(
        [weak](Sdk::TRPlacement placement)
        {
            if (auto self = weak.lock())
                self->OnPlacementReady(placement);
        });
    Sdk::TapResearch::SetOnSurveyWallOpened(status(TapResearchPlacementStatus::PlacementContentOpened));
    Sdk::TapResearch::SetOnSurveyWallDismissed(status(TapResearchPlacementStatus::PlacementContentDismissed));
    Sdk::TapResearch::SetOnReceiveRewardCollection(
        [weak](std::vector<Sdk::TRReward> rewards)
        {
            if (auto self = weak.lock())
                self->OnRewardCollection(rewards);
        });
    // Configured only after the callbacks are set, so a report raised during this call already
    // finds its handler.
    Sdk::TapResearch::Configure(_settings->GetAppKey());
    Sdk::TapResearch::SetUniqueUserIdentifier(userId);
    Sdk::TapResearch::SetDebugMode(_settings->IsDebugEnabled());
    // Says that the calls above were made, not that the SDK has answered.
    _isInited = true;
}

void TapResearchProvider::UpdateUserId(const std::string& userId)
{
    // Changes the SDK's id only; the ready placements and the callbacks stay as they are.
    Sdk::TapResearch::SetUniqueUserIdentifier(userId);
}

void TapResearchProvider::ShowContent(const std::string& placementId)
{
    const auto found = _readyPlacements.find(placementId);
    if (found == _readyPlacements.end())
    {
        _logger.LogCriticalError(LogTag, "There is no ready to show placement with id = " + placementId);
        return;
    }
    // A copy: showing raises callbacks that may change the map.
    const Sdk::TRPlacement placement = found->second;
    // Guards both branches below: an event, too, is displayed only for a record whose survey wall
    // is available.
    if (!placement.isSurveyWallAvailable)
    {
        _logger.LogCriticalError(LogTag, "SurveyWall is not available for placementId = " + placementId);
        return;
    }
    if (placement.IsEventAvailable())
        placement.DisplayEvent();
    else
        placement.ShowSurveyWall();
}

void TapResearchProvider::Raise(const std::string& placementId, TapResearchPlacementStatus status)
{
    _statusChanged.OnNext(Api::TapResearchPlacementInfo{placementId, status});
}

void TapResearchProvider::OnPlacementReady(const Sdk::TRPlacement& placement)
{
    // Listeners run before the map changes, so a new placement becomes showable only once this
    // call returns.
    Raise(placement.placementIdentifier, TapResearchPlacementStatus::PlacementOnContentReady);
    // A newer record for the same identifier is taken only after OnPlacementUnavailable has
    // removed the old one.
    _readyPlacements.try_emplace(placement.placementIdentifier, placement);
}

void TapResearchProvider::OnPlacementUnavailable(const std::string& placementId)
{
    Raise(placementId, TapResearchPlacementStatus::PlacementContentUnavailable);
    // Erasing an identifier that was never ready changes nothing, though its status has still been
    // raised.
    _readyPlacements.erase(placementId);
}

void TapResearchProvider::OnRewardCollection(const std::vector<Sdk::TRReward>& rewards)
{
    // Two rewards for one placement raise two equal statuses, and an empty collection raises none.
    // The status carries the identifier only, no amount.
    for (const auto& reward : rewards)
        Raise(reward.placementIdentifier, TapResearchPlacementStatus::PlacementRewardReceived);
}

} // namespace Kelbrin::Framework::Provider::TapResearch::Internal
