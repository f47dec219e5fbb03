/*
 * Plays the part of a rewarded video SDK on one process-wide State, which the static methods, the
 * coroutines and the ad's progress component share. init starts a load, and a finished load lets
 * showRewardedVideo build the ad's canvas and start Play. Play waits out the demo time, reports a
 * rewarded view and reveals the close button, whose tap runs CloseAd. That destroys the canvas,
 * raises the reward and close events and starts the next load. The waits take the lifetime token,
 * so Reset ends them by cancelling it.
 */
#include "Platform/Sdk/IronSource/IronSource.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonRecord.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Platform::Sdk::IronSource
{

using namespace Platform::Engine;

namespace
{

constexpr const char* LogTag = "IronSource";

const Color Backdrop{0.06f, 0.06f, 0.12f, 1.0f};
const Color Screen{0.18f, 0.36f, 0.62f, 1.0f};
const Color Track{0.25f, 0.25f, 0.32f, 1.0f};
const Color Fill{0.98f, 0.78f, 0.2f, 1.0f};
const Color Light{0.95f, 0.95f, 0.97f, 1.0f};

// The body of a rewarded view reported to the network.
struct RewardedView
{
    std::string userId;
    std::string placement;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("userId", &RewardedView::userId), Field("placement", &RewardedView::placement)};
    }
};

struct Events
{
    IronSourceEvent<> opened;
    IronSourceEvent<> closed;
    IronSourceEvent<> started;
    IronSourceEvent<> ended;
    IronSourceEvent<bool> availability;
    IronSourceEvent<IronSourcePlacement> rewarded;
    IronSourceEvent<IronSourceError> showFailed;
    IronSourceEvent<std::string> segmentReceived;

    // Has to name each event declared above: one left out would keep its handlers across Reset.
    void Clear()
    {
        opened.Clear();
        closed.Clear();
        started.Clear();
        ended.Clear();
        availability.Clear();
        rewarded.Clear();
        showFailed.Clear();
        segmentReceived.Clear();
    }
};

// The ad on screen: its canvas, its progress and its close button.
struct Showing
{
    // The references become empty when the engine destroys their objects, so each use goes through
    // a null check, and StillShowing takes an empty canvas as the end of the ad.
    Ref<GameObject> canvas;
    Ref<RectTransform> fill;
    Ref<Label> countdown;
    Ref<GameObject> closeButton;
    IronSourcePlacement placement;
    RewardedVideoOutcome outcome = RewardedVideoOutcome::RewardedBeforeClose;
    // On the driver's unscaled clock, the one DemoProgress reads.
    TimeSpan startedAt;
};

struct State
{
    IronSourceOptions options;
    // Applies to coming loads and shows; an ad on screen keeps its own copy in Showing.
    RewardedVideoOutcome outcome = RewardedVideoOutcome::RewardedBeforeClose;
    bool initialised = false;
    // True while a LoadNext is waiting, whereas loaded means a video is ready and not yet shown.
    // StartLoading does nothing when either is set, so one load runs at a time and one video is
    // held at most.
    bool loading = false;
    bool loaded = false;
    std::string userId;
    std::optional<IronSourceSegment> segment;
    // Counted under the name of the placement really played, so a show under an unknown name
    // counts for the default one.
    std::map<std::string, int> plays;
    std::optional<Showing> showing;
    IronSourceRecords records;
    // Ended by Reset: every pending wait of the stand-in takes it.
    CancellationTokenSource lifetime;
    // Made by the first report that needs it and dropped by SetOptions, so that the next report
    // uses the new HTTP options.
    std::unique_ptr<Net::HttpClient> http;
    Events events;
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

std::string Flag(bool value)
{
    return value ? "true" : "false";
}

// The pointer leads into options.Placements and is good only until SetOptions or Reset replaces
// the options, so it must not be kept across a wait.
const IronSourcePlacementSetup* Setup(const std::string& name)
{
    const auto& placements = TheState().options.Placements;
    auto it = std::find_if(placements.begin(), placements.end(),
                           [&](const IronSourcePlacementSetup& setup) { return setup.placementName == name; });
    return it == placements.end() ? nullptr : &*it;
}

// The placement a show plays: the named one, else the default one.
const IronSourcePlacementSetup* Played(const std::string& name)
{
    if (const auto* setup = Setup(name))
        return setup;
    // Null if the options hold no default placement either, which showRewardedVideo has to check
    // before it reads the setup.
    return Setup(IronSource::DefaultPlacement);
}

// The switch caps any name, even an unknown one. Otherwise the plays are compared with the
// placement's cap: with a capping of 20 the answer is false after 19 plays and true after 20. A
// capping of zero or less never caps.
bool Capped(const std::string& name)
{
    State& state = TheState();
    if (state.outcome == RewardedVideoOutcome::Capped)
        return true;
    // The name is not replaced by the default placement here, so callers that want the fallback
    // pass a name already resolved by Played.
    const auto* setup = Setup(name);
    if (setup == nullptr || setup->capping <= 0)
        return false;
    auto it = state.plays.find(name);
    return it != state.plays.end() && it->second >= setup->capping;
}

// An ad whose engine has gone (a new engine, the end of a test) shows no more.
bool StillShowing()
{
    State& state = TheState();
    // Asking also cleans up: a record whose canvas is gone is dropped here, or it would block
    // later shows and loads.
    if (state.showing && !state.showing->canvas)
        state.showing.reset();
    return state.showing.has_value();
}

Task<> LoadNext(CancellationToken token)
{
    State& state = TheState();
    // Set ahead of the wait, so a StartLoading in the meantime does not begin a second load.
    state.loading = true;
    try
    {
        // On the unscaled clock the load goes on even when the game's time scale is zero.
        co_await Delay(state.options.AvailableAfter, DelayType::Unscaled, token);
    }
    catch (const OperationCanceledException&)
    {
        TheState().loading = false;
        co_return;
    }
    State& now = TheState();
    now.loading = false;
    // Checked after the wait because the switch can change while it lasts. With Unavailable the
    // load ends without a video or an event, and SetRewardedVideoOutcome can start another one
    // later.
    if (now.outcome == RewardedVideoOutcome::Unavailable || now.loaded)
        co_return;
    // Set before the event, so a handler that asks isRewardedVideoAvailable already gets true.
    now.loaded = true;
    now.events.availability.Raise(true);
}

void StartLoading()
{
    State& state = TheState();
    // Without a frame driver nothing would complete the wait. loading stays false in that case, so
    // a later call can still start the load.
    if (!state.initialised || state.loading || state.loaded || FrameDriver::Current() == nullptr)
        return;
    LoadNext(state.lifetime.Token()).Forget();
}

Task<> AnswerSegment(CancellationToken token)
{
    try
    {
        co_await NextFrame(token);
    }
    catch (const OperationCanceledException&)
    {
        co_return;
    }
    State& state = TheState();
    // Read when the frame comes, not when init ran, so a segment set just after init in the same
    // frame is answered too. Without a segment there is no event; one with an empty name is
    // answered as "all_users".
    if (state.segment)
        state.events.segmentReceived.Raise(state.segment->segmentName.empty() ? std::string("all_users")
                                                                              : state.segment->segmentName);
}

// Takes the placement by value because the coroutine can outlive the ad it came from. An empty
// NetworkUrl or a cancellation leaves no trace in the records, a 2xx answer adds to Reported, and
// any other end adds one to FailedReports with a warning.
Task<> Report(std::string placement, CancellationToken token)
{
    State& state = TheState();
    if (state.options.NetworkUrl.empty())
        co_return;
    if (state.userId.empty())
    {
        DefaultLogger().LogWarning(LogTag, "The rewarded view of " + placement + " is not reported: no user id is set");
        ++state.records.FailedReports;
        co_return;
    }
    if (!state.http)
        state.http = std::make_unique<Net::HttpClient>(state.options.Http);
    Net::HttpRequest request;
    request.Method = "POST";
    // Joined without a separator, so NetworkUrl has to end in a slash if "rewarded" is to be a
    // path segment of its own.
    request.Url = state.options.NetworkUrl + "rewarded";
    request.Headers.Add("Content-Type", "application/json; charset=utf-8");
    request.Body = Text::Json::Serialize(RewardedView{state.userId, placement});
    request.Timeout = TimeSpan::FromSeconds(30);
    std::string failure;
    try
    {
        Net::HttpResponse response = co_await state.http->SendAsync(std::move(request), token);
        // Any 2xx counts as taken, so 204 is a success while 302 ends as the failure "status 302".
        if (response.StatusCode >= 200 && response.StatusCode < 300)
        {
            TheState().records.Reported.push_back(placement);
            co_return;
        }
        failure = "status " + std::to_string(response.StatusCode);
    }
    catch (const OperationCanceledException&)
    {
        // Caught ahead of the general handler, so a report ended by Reset does not count as
        // failed.
        co_return;
    }
    catch (const std::exception& e)
    {
        // The callers forget this task, so the failure is turned into a log line here instead of
        // being passed on.
        failure = ExceptionMessage(e);
    }
    ++TheState().records.FailedReports;
    DefaultLogger().LogWarning(LogTag, "The network did not take the rewarded view of " + placement + ": " + failure);
}

// Holds its own copy of the placement, since CloseAd has dropped the ad by the time the frame
// comes.
Task<> RewardNextFrame(IronSourcePlacement placement, CancellationToken token)
{
    try
    {
        co_await NextFrame(token);
    }
    catch (const OperationCanceledException&)
    {
        co_return;
    }
    TheState().events.rewarded.Raise(placement);
}

void CloseAd()
{
    State& state = TheState();
    if (!state.showing)
        return;
    // Moved out and cleared before any event is raised: handlers then see no ad on screen, a
    // nested CloseAd returns at once, and the placement and outcome stay readable here.
    Showing shown = std::move(*state.showing);
    state.showing.reset();
    if (GameObject* canvas = shown.canvas.Get())
        Object::DestroyImmediate(*canvas);
    const bool rewarded = shown.outcome == RewardedVideoOutcome::RewardedBeforeClose ||
                          shown.outcome == RewardedVideoOutcome::RewardedAfterClose;
    if (rewarded && shown.outcome == RewardedVideoOutcome::RewardedBeforeClose)
        state.events.rewarded.Raise(shown.placement);
    state.events.closed.Raise();
    // The reward of that outcome follows the close on the next frame.
    if (rewarded && shown.outcome == RewardedVideoOutcome::RewardedAfterClose)
        RewardNextFrame(shown.placement, state.lifetime.Token()).Forget();
    StartLoading();
}

// Moves the progress bar and the countdown while the ad plays.
class DemoProgress final : public Behaviour
{
protected:
    void Update() override
    {
        State& state = TheState();
        // Only the ad now on record is moved; a component on any other canvas leaves it alone.
        if (!state.showing || state.showing->canvas.Get() != &GetGameObject())
            return;
        // At least one millisecond, so a DemoTime of zero does not lead to a division by zero.
        const double total = std::max(1.0, state.options.DemoTime.TotalMilliseconds());
        const double elapsed = (Platform::Engine::Engine::Require().Driver().UnscaledTime() - state.showing->startedAt)
                                   .TotalMilliseconds();
        const double done = std::clamp(elapsed / total, 0.0, 1.0);
        // Only the right anchor moves. After 1.5 s of a 3 s demo it stands at 0.5, and the bar
        // covers half of the track.
        if (RectTransform* fill = state.showing->fill.Get())
            fill->SetAnchorMax({static_cast<float>(done), 1.0f});
        if (Label* countdown = state.showing->countdown.Get())
        {
            // Rounded up, so the countdown reaches zero only when the time is over: 1.2 s into 3 s
            // leaves 1.8 s and shows 2. Capping elapsed at total keeps the rest from going
            // negative.
            const int left = static_cast<int>(std::ceil((total - std::min(elapsed, total)) / 1000.0));
            countdown->SetText(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward granted");
        }
    }
};

RectTransform& Child(const char* name, Transform& parent)
{
    // The cast holds because the object is created with a RectTransform as its transform.
    return static_cast<RectTransform&>(GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
}

RectTransform& Stretched(const char* name, Transform& parent)
{
    RectTransform& rect = Child(name, parent);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // With the anchors on the parent's corners, a size delta of zero makes the child exactly as
    // large as its parent, whatever size that has.
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Label& Text(RectTransform& rect, const std::string& text, float size, TextAnchor alignment = TextAnchor::MiddleCenter)
{
    auto& label = rect.GetGameObject().AddComponent<Label>();
    // Escaped so that markup characters in a placement or reward name appear as plain text.
    label.SetText(RichText::Escape(text));
    label.SetFontSize(size);
    label.SetColor(Light);
    label.SetAlignment(alignment);
    // Labels let taps through; otherwise the one lying over the close button could take the tap
    // meant for it.
    label.SetRaycastTarget(false);
    return label;
}

// The fake ad: a full-screen canvas above the game that takes every tap.
Showing BuildAd(const IronSourcePlacement& placement)
{
    Showing made;
    made.placement = placement;
    GameObject& root = GameObject::CreateWithTransform<RectTransform>(IronSource::CanvasName);
    root.AddComponent<Canvas>().SetSortingOrder(IronSource::SortingOrder);
    // Keeps the ad on screen when the game loads another scene.
    Object::DontDestroyOnLoad(root);
    made.canvas = Ref<GameObject>(root);

    RectTransform& backdrop = Stretched("Backdrop", root.GetTransform());
    backdrop.GetGameObject().AddComponent<Image>().SetColor(Backdrop);

    RectTransform& title = Child("Title", backdrop);
    title.SetAnchorMin({0.5f, 1.0f});
    title.SetAnchorMax({0.5f, 1.0f});
    title.SetSizeDelta({1000.0f, 120.0f});
    title.SetAnchoredPosition({0.0f, -260.0f});
    Text(title, "Rewarded video", 72.0f).SetFontStyle(FontStyle::Bold);

    RectTransform& screen = Child("Screen", backdrop);
    screen.SetSizeDelta({1000.0f, 560.0f});
    screen.SetAnchoredPosition({0.0f, 200.0f});
    screen.GetGameObject().AddComponent<Image>().SetColor(Screen);
    Text(Stretched("Placement", screen), placement.placementName, 56.0f);

    RectTransform& reward = Child("Reward", backdrop);
    reward.SetSizeDelta({1000.0f, 100.0f});
    reward.SetAnchoredPosition({0.0f, -180.0f});
    Text(reward, "Watch to earn " + std::to_string(placement.rewardAmount) + " " + placement.rewardName, 56.0f);

    RectTransform& track = Child("Progress", backdrop);
    track.SetSizeDelta({1000.0f, 36.0f});
    track.SetAnchoredPosition({0.0f, -320.0f});
    track.GetGameObject().AddComponent<Image>().SetColor(Track);
    RectTransform& fill = Child("Fill", track);
    // Both anchors start on the left edge, which gives the bar no width. DemoProgress then moves
    // the right one, and the zero size delta below makes the width exactly that share of the
    // track.
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({0.0f, 1.0f});
    fill.SetPivot({0.0f, 0.5f});
    fill.SetSizeDelta({0.0f, 0.0f});
    fill.GetGameObject().AddComponent<Image>().SetColor(Fill);
    made.fill = Ref<RectTransform>(fill);

    RectTransform& countdown = Child("Countdown", backdrop);
    countdown.SetSizeDelta({1000.0f, 80.0f});
    countdown.SetAnchoredPosition({0.0f, -420.0f});
    made.countdown = Ref<Label>(Text(countdown, "", 48.0f));

    RectTransform& close = Child(IronSource::CloseButtonName, backdrop);
    close.SetAnchorMin({1.0f, 1.0f});
    close.SetAnchorMax({1.0f, 1.0f});
    close.SetSizeDelta({220.0f, 110.0f});
    close.SetAnchoredPosition({-150.0f, -110.0f});
    auto& closeImage = close.GetGameObject().AddComponent<Image>();
    closeImage.SetColor(Track);
    auto& button = close.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&closeImage);
    Text(Stretched("Text", close), "Close", 48.0f).SetFontStyle(FontStyle::Bold);
    // The listener reads only the stand-in's static state, which outlives the button.
    button.OnClick().AddTemplateListener([] { CloseAd(); }).LivesAsLongAsItsSource();
    // Hidden until Play reaches the end of the demo, so a tap cannot close the ad early.
    close.GetGameObject().SetActive(false);
    made.closeButton = Ref<GameObject>(close.GetGameObject());

    // Has to sit on the canvas object itself, because its Update compares its own object with the
    // canvas on record.
    root.AddComponent<DemoProgress>();
    return made;
}

Task<> Play(CancellationToken token)
{
    try
    {
        co_await Delay(TheState().options.DemoTime, DelayType::Unscaled, token);
    }
    catch (const OperationCanceledException&)
    {
        co_return;
    }
    State& state = TheState();
    // The canvas may have gone during the wait, with its engine for example; then no ended event
    // is raised and nothing is reported.
    if (!StillShowing())
        co_return;
    state.events.ended.Raise();
    // Asked again because a handler of the ended event may have removed the ad, for instance
    // through Reset.
    if (!StillShowing())
        co_return;
    // Refers into state.showing, so it is taken only after this method has raised its last event.
    const Showing& shown = *state.showing;
    // The view is reported here, at the end of the video and before the player can close it.
    // Unrewarded skips the report but still gets its close button.
    if (shown.outcome == RewardedVideoOutcome::RewardedBeforeClose ||
        shown.outcome == RewardedVideoOutcome::RewardedAfterClose)
        Report(shown.placement.placementName, state.lifetime.Token()).Forget();
    if (GameObject* close = shown.closeButton.Get())
        close->SetActive(true);
}

void ShowFailed(int code, std::string description)
{
    TheState().events.showFailed.Raise(IronSourceError{code, std::move(description)});
}

} // namespace

std::vector<IronSourcePlacementSetup> IronSourceOptions::DefaultPlacements()
{
    // Name, reward, amount and cap: only BankFreeDiamonds is limited, to 20 views, as 0 means no
    // cap.
    return {
        {IronSource::DefaultPlacement, "Diamonds", 5, 0},
        {"BankFreeDiamonds", "Diamonds", 5, 20},
        {"ExtraReward", "Diamonds", 5, 0},
    };
}

// The references these accessors return stay good for the whole process because the state is never
// destroyed, but Reset removes the handlers added through them.
IronSourceEvent<>& IronSourceEvents::onRewardedVideoAdOpenedEvent() { return TheState().events.opened; }
IronSourceEvent<>& IronSourceEvents::onRewardedVideoAdClosedEvent() { return TheState().events.closed; }
IronSourceEvent<>& IronSourceEvents::onRewardedVideoAdStartedEvent() { return TheState().events.started; }
IronSourceEvent<>& IronSourceEvents::onRewardedVideoAdEndedEvent() { return TheState().events.ended; }
IronSourceEvent<bool>& IronSourceEvents::onRewardedVideoAvailabilityChangedEvent()
{
    return TheState().events.availability;
}
IronSourceEvent<IronSourcePlacement>& IronSourceEvents::onRewardedVideoAdRewardedEvent()
{
    return TheState().events.rewarded;
}
IronSourceEvent<IronSourceError>& IronSourceEvents::onRewardedVideoAdShowFailedEvent()
{
    return TheState().events.showFailed;
}
IronSourceEvent<std::string>& IronSourceEvents::onSegmentReceivedEvent() { return TheState().events.segmentReceived; }

void IronSource::setUserId(const std::string& userId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("setUserId(" + userId + ")");
    TheState().userId = userId;
}

void IronSource::setDynamicUserId(const std::string& userId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Only recorded; reports carry the id given to setUserId.
    Record("setDynamicUserId(" + userId + ")");
}

void IronSource::setSegment(const IronSourceSegment& segment)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("setSegment");
    State& state = TheState();
    // The latest segment replaces the one before, while the records keep them all. As only init
    // triggers the answer, a segment set after that answer raises no event.
    state.segment = segment;
    state.records.Segments.push_back(segment);
}

void IronSource::init(const std::string& appKey)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("init");
    State& state = TheState();
    state.records.AppKeys.push_back(appKey);
    // A repeated init is recorded above but neither answers the segment nor loads again, until
    // Reset clears the flag.
    if (state.initialised)
        return;
    state.initialised = true;
    if (FrameDriver::Current() != nullptr)
        AnswerSegment(state.lifetime.Token()).Forget();
    StartLoading();
}

void IronSource::shouldTrackNetworkState(bool track)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("shouldTrackNetworkState(" + Flag(track) + ")");
}

void IronSource::validateIntegration()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("validateIntegration");
}

void IronSource::onApplicationPause(bool paused)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("onApplicationPause(" + Flag(paused) + ")");
}

bool IronSource::isRewardedVideoAvailable()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const State& state = TheState();
    // A capped placement or the ShowFailed switch does not make this false; such a show is refused
    // only when it is asked for.
    return state.loaded && state.outcome != RewardedVideoOutcome::Unavailable && !StillShowing();
}

bool IronSource::isRewardedVideoPlacementCapped(const std::string& placementName)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return Capped(placementName);
}

std::optional<IronSourcePlacement> IronSource::getPlacementInfo(const std::string& placementName)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const auto* setup = Setup(placementName);
    // An unknown name gives nothing here, unlike in showRewardedVideo, which falls back to the
    // default placement.
    if (setup == nullptr)
        return std::nullopt;
    return IronSourcePlacement{setup->placementName, setup->rewardName, setup->rewardAmount};
}

void IronSource::showRewardedVideo(const std::string& placementName)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("showRewardedVideo(" + placementName + ")");
    State& state = TheState();
    // The first check that fails decides the error code, so their order matters. A second show
    // during an ad gives 526, although no video is loaded then either, because the ad on screen is
    // checked before availability.
    const IronSourcePlacementSetup* setup = Played(placementName);
    if (!state.initialised)
        return ShowFailed(508, "Show Fail - The SDK is not initialized");
    if (StillShowing())
        return ShowFailed(526, "Show Fail - A video is showing already");
    // Also rules out a null setup, which the lines below read without a check.
    if (!isRewardedVideoAvailable() || setup == nullptr)
        return ShowFailed(509, "Show Fail - No ads to show");
    // Uses the resolved name, so an empty placementName is held to the cap of the default
    // placement.
    if (Capped(setup->placementName))
        return ShowFailed(524, "Show Fail - Placement " + setup->placementName + " has reached its limit");
    if (state.outcome == RewardedVideoOutcome::ShowFailed)
        return ShowFailed(520, "Show Fail - Internal error");
    Platform::Engine::Engine* engine = Platform::Engine::Engine::Current();
    if (engine == nullptr)
        return ShowFailed(520, "Show Fail - No activity to show the video on");

    // Only a show that has passed all checks counts towards the cap and uses up the loaded video.
    // With a cap of 20, the twentieth show runs and the twenty-first fails with 524.
    ++state.plays[setup->placementName];
    state.loaded = false;
    Showing shown = BuildAd({setup->placementName, setup->rewardName, setup->rewardAmount});
    // Copied now, so changing the switch during the ad affects later shows and not this one's
    // reward.
    shown.outcome = state.outcome;
    shown.startedAt = engine->Driver().UnscaledTime();
    // On record before the events go out, so their handlers find IsShowing true and no video
    // available.
    state.showing = std::move(shown);
    state.events.availability.Raise(false);
    state.events.opened.Raise();
    state.events.started.Raise();
    Play(state.lifetime.Token()).Forget();
}

void IronSource::SetOptions(IronSourceOptions options)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    State& state = TheState();
    state.options = std::move(options);
    state.http.reset();
}

IronSourceOptions IronSource::Options()
{
    return TheState().options;
}

void IronSource::SetRewardedVideoOutcome(RewardedVideoOutcome outcome)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    State& state = TheState();
    // Taken before the change, so the event goes out only when availability really drops from true
    // to false. Switching to Capped with a video loaded raises nothing.
    const bool wasAvailable = isRewardedVideoAvailable();
    state.outcome = outcome;
    // The loaded video is thrown away, so leaving Unavailable later means waiting for a whole new
    // load.
    if (outcome == RewardedVideoOutcome::Unavailable)
        state.loaded = false;
    if (wasAvailable && !isRewardedVideoAvailable())
        state.events.availability.Raise(false);
    // During an ad the next load is left to CloseAd.
    if (!StillShowing())
        StartLoading();
}

IronSourceRecords IronSource::Records()
{
    return TheState().records;
}

bool IronSource::IsShowing()
{
    return StillShowing();
}

void IronSource::Reset()
{
    State& state = TheState();
    // Comes first, so that pending waits end as cancelled, and leaves a fresh source for the waits
    // of the next init.
    state.lifetime.CancelAndReplace();
    if (state.showing)
        if (GameObject* canvas = state.showing->canvas.Get())
            Object::DestroyImmediate(*canvas);
    // The ad goes without a closed or rewarded event, as CloseAd is not involved.
    state.showing.reset();
    state.http.reset();
    state.events.Clear();
    // Back to the defaults, with no NetworkUrl, so options have to be set again before the next
    // init.
    state.options = IronSourceOptions{};
    state.outcome = RewardedVideoOutcome::RewardedBeforeClose;
    state.initialised = false;
    state.loading = false;
    state.loaded = false;
    state.userId.clear();
    state.segment.reset();
    state.plays.clear();
    state.records = IronSourceRecords{};
}

} // namespace Platform::Sdk::IronSource
