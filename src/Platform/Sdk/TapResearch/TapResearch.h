#pragma once

// The survey network's SDK: configuration, the player's id, the placements it reports ready and
// the survey wall. This machine has no survey network, so the stand-in plays the network's part:
//
//   - Once configured with an API token and given the player's id (in either order), it reports
//     each of the application's placements (`TapResearchOptions::Placements`) ready `ReadyAfter`
//     later on the unscaled frame clock (`OnPlacementReady`), or unavailable, or nothing at all,
//     as the test switch says.
//   - `ShowSurveyWall` (and `DisplayEvent`) of a placement opens the survey wall: a top-most
//     canvas of its own that takes every tap (`OnSurveyWallOpened`), with a "survey done" control
//     and a close control. "Survey done" reports the completed survey for the player's id to the
//     network's server (`PartnerUrl`), which credits the player on the game server. Close
//     destroys the wall and raises `OnSurveyWallDismissed`, then, for a completed survey, the
//     reward collection (`OnReceiveRewardCollection`).
//   - Each callback setter replaces the callback set before; an unset callback is not called.
//
// Main thread only. Nothing here throws into its caller; a failed report is a warning line (never
// holding the token). The calls and reports are recorded for whoever checks; `Reset` (test
// fixtures) forgets everything and ends what is pending.

#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/HttpClient.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::Sdk::TapResearch
{

// A placement as the network reports it.
struct TRPlacement
{
    std::string placementIdentifier;
    bool isSurveyWallAvailable = true;
    bool hasEvent = false;

    bool IsEventAvailable() const { return hasEvent; }
    // Open the placement's event, or its survey wall.
    void DisplayEvent() const;
    void ShowSurveyWall() const;
};

// One reward of a completed survey.
struct TRReward
{
    std::string placementIdentifier;
    int rewardAmount = 0;
};

// One placement as the network is set up for this application.
struct TapResearchPlacementSetup
{
    std::string placementIdentifier;
    bool isSurveyWallAvailable = true;
    bool hasEvent = false;
    // The survey currency a completed survey earns (told in the reward collection; the network's
    // server credits its own amount).
    int rewardAmount = 40;
};

// Test switch: what the network reports once it is configured.
enum class PlacementAvailability
{
    Ready,       // every placement is ready
    Unavailable, // every placement is reported unavailable
    NoAnswer,    // nothing is ever reported
};

struct TapResearchOptions
{
    // The network's server: a completed survey is posted to PartnerUrl as {"userId"}. Empty:
    // nothing is reported.
    std::string PartnerUrl;
    Net::HttpClientOptions Http;
    TimeSpan ReadyAfter = TimeSpan::FromSeconds(1);
    std::vector<TapResearchPlacementSetup> Placements;
};

// What the application called and what the network was told, in order.
struct TapResearchRecords
{
    // Each call as "name(arguments)"; `Configure` without its token.
    std::vector<std::string> Calls;
    // The tokens `Configure` was given.
    std::vector<std::string> ApiTokens;
    // The reports of completed surveys the network took, and the ones that failed.
    int Reported = 0;
    int FailedReports = 0;
};

class TapResearch
{
public:
    static void Configure(const std::string& apiToken);
    static void SetUniqueUserIdentifier(const std::string& userId);
    static void SetDebugMode(bool debug);

    static void SetOnPlacementReady(std::function<void(TRPlacement)> callback);
    static void SetOnPlacementUnavailable(std::function<void(std::string)> callback);
    static void SetOnSurveyWallOpened(std::function<void(TRPlacement)> callback);
    static void SetOnSurveyWallDismissed(std::function<void(TRPlacement)> callback);
    static void SetOnReceiveRewardCollection(std::function<void(std::vector<TRReward>)> callback);

    static constexpr const char* CanvasName = "TapResearchSurveyWallCanvas";
    static constexpr const char* DoneButtonName = "SurveyDoneButton";

    // Set before `Configure` (the composition root names the local server's partner address).
    static void SetOptions(TapResearchOptions options);
    static TapResearchOptions Options();

    // Test entries.
    static void SetPlacementAvailability(PlacementAvailability availability);
    static TapResearchRecords Records();
    // The survey wall is on screen now.
    static bool IsShowing();
    static void Reset();
};

} // namespace Platform::Sdk::TapResearch
