#pragma once

#include "Platform/Rx/Observable.h"

#include <cstdint>
#include <string>

namespace Kelbrin::Framework::Provider::TapResearch::Api
{

enum class TapResearchPlacementStatus : std::int32_t
{
    PlacementOnContentReady = 0,
    PlacementContentOpened = 1,
    PlacementContentDismissed = 2,
    PlacementContentUnavailable = 3,
    PlacementRewardReceived = 4,
};

struct TapResearchPlacementInfo
{
    std::string PlacementId;
    TapResearchPlacementStatus PlacementStatus = TapResearchPlacementStatus::PlacementOnContentReady;
};

// The survey network's wrapper: starts the SDK, keeps the placements the SDK reports ready,
// shows one, and turns the SDK's callbacks into one status event, raised synchronously from the
// callback. Main thread only.
class ITapResearchProvider
{
public:
    virtual ~ITapResearchProvider() = default;

    virtual Platform::Rx::Observable<TapResearchPlacementInfo> TapResearchPlacementStatusChanged() const = 0;
    // Sets the SDK's callbacks, configures it with the settings' key and the player's id.
    virtual void InitializeByUserId(const std::string& userId) = 0;
    virtual void UpdateUserId(const std::string& userId) = 0;
    // Shows the survey wall (or the event) of a ready placement; anything else is a critical
    // line and shows nothing.
    virtual void ShowContent(const std::string& placementId) = 0;
    virtual bool IsInited() const = 0;
};

} // namespace Kelbrin::Framework::Provider::TapResearch::Api
