/*
 * Decides per placement whether an ad may be shown now, by counting the requests refused since the
 * last one allowed. UpdateModel must come first: it stores the remote flows and loads the saved
 * counters, and until then CanShowAds refuses and SaveData writes nothing. Remote flows hold the
 * limits and cached flows the running counts, matched by placement. Losing focus writes the counts
 * whose remote flow has SessionReuse set.
 */
#include "Services/ExtraRewardsFlow/ExtraRewardsFlowService.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/Json.h"

#include <algorithm>
#include <exception>

namespace Drapo::ApplicationLayer::ExtraRewardsFlow
{

ExtraRewardsFlowService::ExtraRewardsFlowService(std::shared_ptr<Advertising::IAdvertisingProvider> advertisingProvider,
                                                 std::shared_ptr<Platform::ILogger> logger)
    : _advertisingProvider(std::move(advertisingProvider)),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
}

void ExtraRewardsFlowService::UpdateModel(const ExtraRewardsFlowModel& model)
{
    // Cleared first so that placements gone from the new model do not linger. When a placement
    // appears twice, the last one wins.
    _remoteFlows.clear();
    for (const auto& flow : model.RewardsFlow)
        _remoteFlows[flow.Placement] = flow;
    LoadData();
}

void ExtraRewardsFlowService::LoadData()
{
    // An empty list, unlike an absent one, means the settings have arrived; it replaces the counts
    // held in memory.
    _cachedFlows.emplace();
    const std::string stored = Platform::Engine::PlayerPrefs::GetString(SavedDataKey);
    if (stored.empty())
        return;
    try
    {
        auto saved = Platform::Text::Json::Deserialize<SavedExtraRewardFlow>(stored);
        for (auto& flow : saved.SavedFlowData)
        {
            // Keeps one counter per placement: a later stored duplicate overwrites the earlier
            // one.
            auto same = std::find_if(_cachedFlows->begin(), _cachedFlows->end(),
                                     [&](const ExtraRewardFlow& cached) { return cached.Placement == flow.Placement; });
            if (same == _cachedFlows->end())
                _cachedFlows->push_back(std::move(flow));
            else
                *same = std::move(flow);
        }
    }
    catch (const std::exception&)
    {
        // Not the stored object: no counters.
        _cachedFlows->clear();
    }
}

const ExtraRewardFlow* ExtraRewardsFlowService::RemoteFlow(const std::string& placement) const
{
    auto found = _remoteFlows.find(placement);
    // A placement without its own flow uses the common one; null is left only when that is missing
    // too. The pointer leads into _remoteFlows, so it must not be kept across UpdateModel.
    if (found == _remoteFlows.end())
        found = _remoteFlows.find(CommonFlowKey);
    return found == _remoteFlows.end() ? nullptr : &found->second;
}

// Needs _cachedFlows to be set. The reference leads into that list, so use it before another
// counter is added.
ExtraRewardFlow& ExtraRewardsFlowService::Counter(const std::string& placement, const ExtraRewardFlow& remote)
{
    auto found = std::find_if(_cachedFlows->begin(), _cachedFlows->end(),
                              [&](const ExtraRewardFlow& cached) { return cached.Placement == placement; });
    if (found != _cachedFlows->end())
        return *found;
    ExtraRewardFlow made;
    // Named after the placement asked for, even when the limits come from the common flow, so
    // placements that share it count apart.
    made.Placement = placement;
    made.AdsStep = 0;
    made.SessionReuse = remote.SessionReuse;
    made.OfferAds = remote.OfferAds;
    _cachedFlows->push_back(std::move(made));
    return _cachedFlows->back();
}

// Not a plain query: a call that passes the first checks moves the counter, so ask once per real
// occasion.
bool ExtraRewardsFlowService::CanShowAds(const std::string& placement)
{
    if (!_cachedFlows)
        return false;
    const ExtraRewardFlow* remote = RemoteFlow(placement);
    // Tested before the counter is touched, so calls refused here do not count. A step of -1 turns
    // ads off for the placement.
    if (remote == nullptr || !_advertisingProvider->CanShowAdvertising() || remote->AdsStep == -1 || !remote->OfferAds)
        return false;
    ExtraRewardFlow& counter = Counter(placement, *remote);
    // With a remote step of 2, a new counter goes 0 to 1 and 1 to 2 with two refusals; the third
    // call resets it to 0 and allows the ad. A step of 0 allows every call that gets here.
    if (counter.AdsStep < remote->AdsStep)
    {
        ++counter.AdsStep;
        return false;
    }
    counter.AdsStep = 0;
    return true;
}

void ExtraRewardsFlowService::SaveData()
{
    if (!_cachedFlows)
    {
        _logger->LogWarning(LogTag, "Failed to Save Data for ExtraRewardFlow, cashed flow is null");
        return;
    }
    SavedExtraRewardFlow saved;
    for (const auto& cached : *_cachedFlows)
    {
        const ExtraRewardFlow* remote = RemoteFlow(cached.Placement);
        // The current remote flow decides, not the copy of SessionReuse in the counter. A counter
        // left out here is absent from the next load and starts again from 0.
        if (remote != nullptr && remote->SessionReuse)
            saved.SavedFlowData.push_back(cached);
    }
    // Replaces the stored text whole, even when no counter qualifies, so old counts do not
    // survive.
    Platform::Engine::PlayerPrefs::SetString(SavedDataKey, Platform::Text::Json::Serialize(saved));
    Platform::Engine::PlayerPrefs::Save();
}

void ExtraRewardsFlowService::OnFocusChanged(bool hasFocus)
{
    // Saving happens on losing focus, since the app may be ended in the background without another
    // call; regaining it changes nothing.
    if (!hasFocus)
        SaveData();
}

} // namespace Drapo::ApplicationLayer::ExtraRewardsFlow
