#pragma once

// The ad network's mediation SDK (rewarded video): the agent's operations, its events and the
// placements the network keeps for this application. This machine has no ad network, so the
// stand-in plays the network's part:
//
//   - `init` starts loading: the first rewarded video is available `AvailableAfter` later on
//     the unscaled frame clock (`onRewardedVideoAvailabilityChangedEvent(true)`), unless the
//     test switch says the network has none to give.
//   - `showRewardedVideo` plays the fake ad of the placement (an unknown or empty name plays the
//     default placement, as the network does): a top-most canvas of its own that takes every
//     tap, raising opened and started at once, ended `DemoTime` later, when its close button
//     appears; a tap on it destroys the ad and raises closed. The rewarded event comes just
//     before or just after the close (the next frame), or not at all, as the switch says; a
//     rewarded view is reported at its end to the network's server-to-server callback
//     (`NetworkUrl`), which credits the player on the game server. While an ad shows and until
//     the next one has loaded (`AvailableAfter` after the close) no video is available.
//   - A show that cannot run (not initialised, nothing loaded, a capped placement, the switch's
//     failure, no running engine) raises `onRewardedVideoAdShowFailedEvent` and nothing else.
//   - A placement is capped once it has been played `capping` times in this run (0: never), or
//     always while the switch says so.
//   - The segment given to `setSegment` is answered by `onSegmentReceivedEvent` on the frame after
//     `init`.
//
// Main thread only. Nothing here throws into its caller; a failed report is a warning line
// (never holding the application key). The calls and reports are recorded for whoever checks;
// `Reset` (test fixtures) forgets everything and ends what is pending.

#include "Platform/Core/Disposable.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/SdkEvent.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::IronSource
{

// What the network promises for one placement.
struct IronSourcePlacement
{
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct IronSourceError
{
    int code = 0;
    std::string description;
};

// A user segment: its name and the custom values the application sets.
struct IronSourceSegment
{
    std::string segmentName;
    std::map<std::string, std::string> customs;

    void setCustom(const std::string& key, const std::string& value) { customs[key] = value; }
};

// One placement as the network is set up for this application.
struct IronSourcePlacementSetup
{
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
    // Views per run; 0 for no cap.
    int capping = 0;
};

// Test switch: what the next shows do.
enum class RewardedVideoOutcome
{
    RewardedBeforeClose, // rewarded, then closed
    RewardedAfterClose,  // closed, then rewarded on the next frame
    Unrewarded,          // closed without a reward
    ShowFailed,          // the show fails
    Unavailable,         // no video is loaded at all
    Capped,              // every placement is capped
};

struct IronSourceOptions
{
    // The network's server-to-server callback: a rewarded view is posted to NetworkUrl +
    // "rewarded" as {"userId","placement"}. Empty: nothing is reported.
    std::string NetworkUrl;
    Net::HttpClientOptions Http;
    TimeSpan AvailableAfter = TimeSpan::FromSeconds(2);
    TimeSpan DemoTime = TimeSpan::FromSeconds(3);
    std::vector<IronSourcePlacementSetup> Placements = DefaultPlacements();

    // "DefaultRewardedVideo" and the game's two placements, 5 diamonds each.
    static std::vector<IronSourcePlacementSetup> DefaultPlacements();
};

// One SDK event: handlers are added with `Add` and removed by disposing the handle.
template <typename... Args> using IronSourceEvent = SdkEvent<Args...>;

// The SDK's events, raised on the main thread.
class IronSourceEvents
{
public:
    static IronSourceEvent<>& onRewardedVideoAdOpenedEvent();
    static IronSourceEvent<>& onRewardedVideoAdClosedEvent();
    static IronSourceEvent<>& onRewardedVideoAdStartedEvent();
    static IronSourceEvent<>& onRewardedVideoAdEndedEvent();
    static IronSourceEvent<bool>& onRewardedVideoAvailabilityChangedEvent();
    static IronSourceEvent<IronSourcePlacement>& onRewardedVideoAdRewardedEvent();
    static IronSourceEvent<IronSourceError>& onRewardedVideoAdShowFailedEvent();
    static IronSourceEvent<std::string>& onSegmentReceivedEvent();
};

// What the application called and what the network was told, in order.
struct IronSourceRecords
{
    // Each call as "name(arguments)"; `init` without its key.
    std::vector<std::string> Calls;
    // The keys `init` was given.
    std::vector<std::string> AppKeys;
    std::vector<IronSourceSegment> Segments;
    // The placements of the rewarded views reported to the network, and the reports that failed.
    std::vector<std::string> Reported;
    int FailedReports = 0;
};

// The agent.
class IronSource
{
public:
    static void setUserId(const std::string& userId);
    static void setDynamicUserId(const std::string& userId);
    static void setSegment(const IronSourceSegment& segment);
    static void init(const std::string& appKey);
    static void shouldTrackNetworkState(bool track);
    static void validateIntegration();
    static void onApplicationPause(bool paused);
    static bool isRewardedVideoAvailable();
    static bool isRewardedVideoPlacementCapped(const std::string& placementName);
    // None for a placement the network does not know.
    static std::optional<IronSourcePlacement> getPlacementInfo(const std::string& placementName);
    static void showRewardedVideo(const std::string& placementName);

    static constexpr const char* DefaultPlacement = "DefaultRewardedVideo";
    static constexpr const char* CanvasName = "IronSourceRewardedVideoCanvas";
    static constexpr const char* CloseButtonName = "CloseButton";
    static constexpr int SortingOrder = 32000;

    // Set before `init` (the composition root names the local server's callback).
    static void SetOptions(IronSourceOptions options);
    static IronSourceOptions Options();

    // Test entries.
    static void SetRewardedVideoOutcome(RewardedVideoOutcome outcome);
    static IronSourceRecords Records();
    // An ad is on screen now.
    static bool IsShowing();
    static void Reset();
};

} // namespace Platform::Sdk::IronSource
