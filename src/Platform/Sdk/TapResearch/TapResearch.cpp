/*
 * Plays the survey network inside the process, with one long-lived State holding the options,
 * callbacks, open wall and records that the static entry points share. Configure and
 * SetUniqueUserIdentifier both end in StartReporting, which launches the delayed placement reports
 * once the token call and a non-empty id have both arrived. Opening a placement builds a wall with
 * two handlers: CompleteSurvey marks it done and posts the report, CloseWall destroys it and
 * raises the callbacks. Delayed work carries a token from the state's lifetime source, so Reset
 * can end it before clearing the fields.
 */
#include "Platform/Sdk/TapResearch/TapResearch.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Sdk/Partners/PartnerWall.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"

#include <memory>
#include <optional>

namespace Platform::Sdk::TapResearch
{

using namespace Platform::Engine;

namespace
{

constexpr const char* LogTag = "TapResearch";

// The placement and amount are copied at opening, so a SetOptions call while the wall is up does
// not change the reward given at its close.
struct Showing
{
    Ref<GameObject> canvas;
    Ref<Label> body;
    TRPlacement placement;
    int rewardAmount = 0;
    bool completed = false;
};

struct State
{
    TapResearchOptions options;
    PlacementAvailability availability = PlacementAvailability::Ready;
    bool configured = false;
    // Set by StartReporting and cleared only by Reset, so repeated Configure or user id calls do
    // not report the placements twice.
    bool reporting = false;
    std::string userId;
    std::function<void(TRPlacement)> ready;
    std::function<void(std::string)> unavailable;
    std::function<void(TRPlacement)> opened;
    std::function<void(TRPlacement)> dismissed;
    std::function<void(std::vector<TRReward>)> rewards;
    std::optional<Showing> showing;
    TapResearchRecords records;
    // Ended by Reset: every pending wait of the stand-in takes it.
    CancellationTokenSource lifetime;
    // Created by the first report that needs it, from the Http options of that moment.
    std::shared_ptr<Net::HttpClient> http;
};

// Never destroyed: the SDK's state lives as long as the process, as a native SDK's does.
State& TheState()
{
    static State* state = new State();
    return *state;
}

void Record(std::string call)
{
    TheState().records.Calls.push_back(std::move(call));
}

TRPlacement PlacementOf(const TapResearchPlacementSetup& setup)
{
    return {setup.placementIdentifier, setup.isSurveyWallAvailable, setup.hasEvent};
}

// A wall whose engine has gone (a new engine, the end of a test) shows no more.
bool StillShowing()
{
    State& state = TheState();
    if (state.showing && !state.showing->canvas)
        state.showing.reset();
    return state.showing.has_value();
}

Task<> ReportPlacements(CancellationToken token)
{
    try
    {
        // ReadyAfter is read as the wait starts but Placements only after it, so SetOptions during
        // the wait changes the list and not the delay.
        co_await Delay(TheState().options.ReadyAfter, DelayType::Unscaled, token);
    }
    catch (const OperationCanceledException&)
    {
        co_return;
    }
    State& state = TheState();
    // A copy: a callback may change the options.
    const auto placements = state.options.Placements;
    for (const auto& setup : placements)
    {
        // The switch is read on each pass, so a change made during the wait or by an earlier
        // callback applies to the placements that remain. After a change to NoAnswer neither
        // branch matches and the rest pass silently.
        if (state.availability == PlacementAvailability::Ready && state.ready)
            state.ready(PlacementOf(setup));
        else if (state.availability == PlacementAvailability::Unavailable && state.unavailable)
            state.unavailable(setup.placementIdentifier);
    }
}

// The placements are reported once the network knows both the application and the player.
void StartReporting()
{
    State& state = TheState();
    // Without a frame driver the wait could not run. Leaving before the flag is set lets a later
    // Configure or user id call try again.
    if (!state.configured || state.userId.empty() || state.reporting || FrameDriver::Current() == nullptr)
        return;
    // Set even under NoAnswer, so switching to Ready afterwards starts nothing until Reset.
    state.reporting = true;
    if (state.availability != PlacementAvailability::NoAnswer)
        ReportPlacements(state.lifetime.Token()).Forget();
}

// Counts one success or one failure for each report that runs to its end. An empty PartnerUrl or a
// cancellation leaves both counters as they were.
Task<> Report(std::string userId, CancellationToken token)
{
    State& state = TheState();
    if (state.options.PartnerUrl.empty())
        co_return;
    if (!state.http)
        state.http = std::make_shared<Net::HttpClient>(state.options.Http);
    bool taken = false;
    try
    {
        taken = co_await Partners::PartnerReport(state.http, state.options.PartnerUrl, std::move(userId), LogTag, token);
    }
    catch (const OperationCanceledException&)
    {
        co_return;
    }
    if (taken)
        ++TheState().records.Reported;
    else
        ++TheState().records.FailedReports;
}

void CompleteSurvey()
{
    State& state = TheState();
    if (!StillShowing() || state.showing->completed)
        return;
    // Marked before anything is sent, so a second tap on the done button neither records nor
    // reports the survey again.
    state.showing->completed = true;
    if (Label* body = state.showing->body.Get())
        body->SetText("Thank you! Your reward is on its way.");
    Record("SurveyCompleted(" + state.showing->placement.placementIdentifier + ")");
    // The wall stays marked as completed here, so closing it still raises the reward collection
    // although the report counts as failed.
    if (state.userId.empty())
    {
        DefaultLogger().LogWarning(LogTag, "The completed survey is not reported: no user id is set");
        ++state.records.FailedReports;
        return;
    }
    Report(state.userId, state.lifetime.Token()).Forget();
}

void CloseWall()
{
    State& state = TheState();
    if (!state.showing)
        return;
    // The showing is moved out and cleared before the callbacks run, so a dismissal callback may
    // open the next wall without Open refusing it.
    Showing shown = std::move(*state.showing);
    state.showing.reset();
    if (GameObject* canvas = shown.canvas.Get())
        Object::DestroyImmediate(*canvas);
    if (state.dismissed)
        state.dismissed(shown.placement);
    // Uses the moved-out copy, because state.showing may already hold another wall. A completed
    // survey with an amount of 40 gives one TRReward of 40; an uncompleted one gives only the
    // dismissal.
    if (shown.completed && state.rewards)
        state.rewards({TRReward{shown.placement.placementIdentifier, shown.rewardAmount}});
}

void Open(const TRPlacement& placement, const char* call)
{
    // Recorded before the checks, so a refused call also appears in Calls.
    Record(std::string(call) + "(" + placement.placementIdentifier + ")");
    State& state = TheState();
    if (!state.configured || StillShowing() || Platform::Engine::Engine::Current() == nullptr)
        return;
    // An identifier missing from the options still opens a wall, with 0 gems. If two setups share
    // an identifier the last one wins: amounts 40 and then 60 give 60.
    int amount = 0;
    for (const auto& setup : state.options.Placements)
        if (setup.placementIdentifier == placement.placementIdentifier)
            amount = setup.rewardAmount;
    Partners::PartnerWallTexts texts{"Surveys", "Answer a short survey to earn " + std::to_string(amount) + " gems.",
                                     "Survey done", ""};
    Partners::PartnerWallParts parts =
        Partners::PartnerWall::Build(TapResearch::CanvasName, TapResearch::DoneButtonName, texts,
                                     [] { CompleteSurvey(); }, [] { CloseWall(); });
    // Stored before the opened callback, so IsShowing is already true inside it.
    state.showing = Showing{parts.Canvas, parts.Body, placement, amount, false};
    if (state.opened)
        state.opened(placement);
}

} // namespace

void TRPlacement::DisplayEvent() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Open(*this, "DisplayEvent");
}

void TRPlacement::ShowSurveyWall() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Open(*this, "ShowSurveyWall");
}

void TapResearch::Configure(const std::string& apiToken)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("Configure");
    State& state = TheState();
    state.records.ApiTokens.push_back(apiToken);
    state.configured = true;
    StartReporting();
}

void TapResearch::SetUniqueUserIdentifier(const std::string& userId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("SetUniqueUserIdentifier(" + userId + ")");
    // A later id replaces this one for the next survey report, but does not make the placements
    // report again.
    TheState().userId = userId;
    StartReporting();
}

void TapResearch::SetDebugMode(bool debug)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The flag is only written to the records; nothing is switched by it.
    Record(std::string("SetDebugMode(") + (debug ? "true" : "false") + ")");
}

// Nothing is replayed: a callback set after the placements were reported does not hear of them.
void TapResearch::SetOnPlacementReady(std::function<void(TRPlacement)> callback)
{
    TheState().ready = std::move(callback);
}

void TapResearch::SetOnPlacementUnavailable(std::function<void(std::string)> callback)
{
    TheState().unavailable = std::move(callback);
}

void TapResearch::SetOnSurveyWallOpened(std::function<void(TRPlacement)> callback)
{
    TheState().opened = std::move(callback);
}

void TapResearch::SetOnSurveyWallDismissed(std::function<void(TRPlacement)> callback)
{
    TheState().dismissed = std::move(callback);
}

void TapResearch::SetOnReceiveRewardCollection(std::function<void(std::vector<TRReward>)> callback)
{
    TheState().rewards = std::move(callback);
}

void TapResearch::SetOptions(TapResearchOptions options)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    State& state = TheState();
    state.options = std::move(options);
    // Dropped so that the next report builds a client from the new Http options.
    state.http.reset();
}

TapResearchOptions TapResearch::Options()
{
    return TheState().options;
}

void TapResearch::SetPlacementAvailability(PlacementAvailability availability)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    TheState().availability = availability;
}

TapResearchRecords TapResearch::Records()
{
    return TheState().records;
}

// Asking also clears a showing whose canvas is gone.
bool TapResearch::IsShowing()
{
    return StillShowing();
}

void TapResearch::Reset()
{
    State& state = TheState();
    // Cancels the pending waits first, so they cannot report into the cleared state; the
    // replacement source serves work started after the reset.
    state.lifetime.CancelAndReplace();
    // Destroyed directly and not through CloseWall, so a reset raises neither the dismissal nor a
    // reward.
    if (state.showing)
        if (GameObject* canvas = state.showing->canvas.Get())
            Object::DestroyImmediate(*canvas);
    state.showing.reset();
    state.http.reset();
    state.options = TapResearchOptions{};
    state.availability = PlacementAvailability::Ready;
    state.configured = false;
    state.reporting = false;
    state.userId.clear();
    state.ready = nullptr;
    state.unavailable = nullptr;
    state.opened = nullptr;
    state.dismissed = nullptr;
    state.rewards = nullptr;
    state.records = TapResearchRecords{};
}

} // namespace Platform::Sdk::TapResearch
