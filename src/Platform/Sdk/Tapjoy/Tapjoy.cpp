/*
 * Plays the offer network inside the process, with one long-lived State behind the static entry
 * points, the events and the placements. Connect, SetUserID, GetCurrencyBalance and RequestContent
 * record the call and hand a lambda to AnswerLater, which runs it after a wait on the frame clock
 * and raises the matching event. ShowContent acts at once: it uses up the placement's content and
 * builds a wall whose handlers are CompleteOffer, which posts the report, and CloseWall, which
 * raises the dismissal. Waits and reports carry a token from the state's lifetime source, which
 * Reset cancels before clearing the rest.
 */
#include "Platform/Sdk/Tapjoy/Tapjoy.h"

#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Sdk/Partners/PartnerWall.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"

#include <optional>

namespace Platform::Sdk::Tapjoy
{

using namespace Platform::Engine;

// Gives the network's answers a way to set a placement's private flags. The header befriends this
// name in the Tapjoy namespace, so it has to stay outside the unnamed namespace below, where it
// would be a different type.
struct TJPlacementAccess
{
    static void SetContent(TJPlacement& placement, bool available, bool ready)
    {
        placement._available = available;
        placement._ready = ready;
    }
};

namespace
{

constexpr const char* LogTag = "Tapjoy";

struct Events
{
    SdkEvent<> connectSuccess;
    SdkEvent<int, std::string> connectFailure;
    SdkEvent<> userIdSuccess;
    SdkEvent<std::string> userIdFailure;
    SdkEvent<std::string, int> balance;
    SdkEvent<std::string> balanceFailure;
    SdkEvent<std::shared_ptr<TJPlacement>> requestSuccess;
    SdkEvent<std::shared_ptr<TJPlacement>, std::string> requestFailure;
    SdkEvent<std::shared_ptr<TJPlacement>> contentReady;
    SdkEvent<std::shared_ptr<TJPlacement>> contentShow;
    SdkEvent<std::shared_ptr<TJPlacement>> contentDismiss;

    // Reset depends on this for dropping the subscribers, so an event added above needs its own
    // line here.
    void Clear()
    {
        connectSuccess.Clear();
        connectFailure.Clear();
        userIdSuccess.Clear();
        userIdFailure.Clear();
        balance.Clear();
        balanceFailure.Clear();
        requestSuccess.Clear();
        requestFailure.Clear();
        contentReady.Clear();
        contentShow.Clear();
        contentDismiss.Clear();
    }
};

// The shared pointer keeps the placement alive while its wall is open, so the dismissal can still
// name it after the application has let go of its own pointer.
struct Showing
{
    Ref<GameObject> canvas;
    Ref<Label> body;
    std::shared_ptr<TJPlacement> placement;
    bool completed = false;
};

struct State
{
    TapjoyOptions options;
    // Read when an answer comes due and not when the call is made, so a change also affects
    // answers still waiting.
    TapjoyOutcome outcome = TapjoyOutcome::Works;
    // Set by a successful connect answer and cleared only by Reset; a later connect failure leaves
    // it true.
    bool connected = false;
    // Holds the last accepted id. It stays empty until a SetUserID answer succeeds, and
    // CompleteOffer sends no report while it is empty.
    std::string userId;
    std::optional<Showing> showing;
    TapjoyRecords records;
    // Ended by Reset: every pending wait of the stand-in takes it.
    CancellationTokenSource lifetime;
    std::shared_ptr<Net::HttpClient> http;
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

// A canvas can go without CloseWall, for instance along with its engine. The stale entry is
// dropped here without a dismiss event, so that ShowContent can open a wall again.
bool StillShowing()
{
    State& state = TheState();
    if (state.showing && !state.showing->canvas)
        state.showing.reset();
    return state.showing.has_value();
}

// Runs `answer` after `wait` on the unscaled frame clock, unless the stand-in is reset first.
Task<> Later(TimeSpan wait, std::function<void()> answer, CancellationToken token)
{
    try
    {
        co_await Delay(wait, DelayType::Unscaled, token);
    }
    catch (const OperationCanceledException&)
    {
        // Reset came first: the answer is dropped and no event is raised.
        co_return;
    }
    answer();
}

void AnswerLater(TimeSpan wait, std::function<void()> answer)
{
    // The wait needs a frame driver. Without one the call stays in the records but gets no answer,
    // neither success nor failure.
    if (FrameDriver::Current() == nullptr)
        return;
    Later(wait, std::move(answer), TheState().lifetime.Token()).Forget();
}

// Takes the id by value, because the coroutine can outlive the caller's string and Reset clears
// the state's copy. With an empty PartnerUrl, or when cancelled, it counts neither a success nor a
// failure.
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

void CompleteOffer()
{
    State& state = TheState();
    if (!StillShowing() || state.showing->completed)
        return;
    // Marked before the report starts, so tapping the done button twice yields one record and one
    // report.
    state.showing->completed = true;
    // The label is checked separately from the canvas, since StillShowing vouches only for the
    // canvas.
    if (Label* body = state.showing->body.Get())
        body->SetText("Offer complete! Your reward is on its way.");
    Record("OfferCompleted(" + state.showing->placement->GetName() + ")");
    if (state.userId.empty())
    {
        DefaultLogger().LogWarning(LogTag, "The completed offer is not reported: no user id is set");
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
    // Moved out and cleared before the event, so a dismiss handler may show another placement at
    // once and its new showing is not wiped afterwards.
    Showing shown = std::move(*state.showing);
    state.showing.reset();
    if (GameObject* canvas = shown.canvas.Get())
        Object::DestroyImmediate(*canvas);
    // Raised whether or not the offer was completed; the event carries no sign of which it was.
    state.events.contentDismiss.Raise(shown.placement);
}

} // namespace

// These accessors hand out references into the state that is never destroyed, so a reference stays
// valid across Reset, while the subscriptions made through it do not.
SdkEvent<>& TapjoyEvents::OnConnectSuccess() { return TheState().events.connectSuccess; }
SdkEvent<int, std::string>& TapjoyEvents::OnConnectFailure() { return TheState().events.connectFailure; }
SdkEvent<>& TapjoyEvents::OnSetUserIDSuccess() { return TheState().events.userIdSuccess; }
SdkEvent<std::string>& TapjoyEvents::OnSetUserIDFailure() { return TheState().events.userIdFailure; }
SdkEvent<std::string, int>& TapjoyEvents::OnGetCurrencyBalanceResponse() { return TheState().events.balance; }
SdkEvent<std::string>& TapjoyEvents::OnGetCurrencyBalanceResponseFailure() { return TheState().events.balanceFailure; }
SdkEvent<std::shared_ptr<TJPlacement>>& TJPlacementEvents::OnRequestSuccess() { return TheState().events.requestSuccess; }
SdkEvent<std::shared_ptr<TJPlacement>, std::string>& TJPlacementEvents::OnRequestFailure()
{
    return TheState().events.requestFailure;
}
SdkEvent<std::shared_ptr<TJPlacement>>& TJPlacementEvents::OnContentReady() { return TheState().events.contentReady; }
SdkEvent<std::shared_ptr<TJPlacement>>& TJPlacementEvents::OnContentShow() { return TheState().events.contentShow; }
SdkEvent<std::shared_ptr<TJPlacement>>& TJPlacementEvents::OnContentDismiss()
{
    return TheState().events.contentDismiss;
}

std::shared_ptr<TJPlacement> TJPlacement::CreatePlacement(const std::string& name)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("CreatePlacement(" + name + ")");
    // Shared ownership is required: ShowContent calls shared_from_this, which throws for an object
    // no shared_ptr owns, and RequestContent would get an empty weak pointer and never answer.
    auto placement = std::make_shared<TJPlacement>(name);
    // Looked up only at creation, so turning ContentCached on later does not fill existing
    // placements.
    if (TheState().options.ContentCached)
        TJPlacementAccess::SetContent(*placement, true, true);
    return placement;
}

void TJPlacement::RequestContent()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("RequestContent(" + _name + ")");
    // Held weakly, so a pending request does not keep an abandoned placement alive. If it is gone
    // when the answer comes due, no event is raised.
    std::weak_ptr<TJPlacement> weak = weak_from_this();
    AnswerLater(TheState().options.RequestAfter,
                [weak]
                {
                    auto placement = weak.lock();
                    if (!placement)
                        return;
                    State& state = TheState();
                    switch (state.outcome)
                    {
                    case TapjoyOutcome::NoAnswer:
                        return;
                    // The flags are left alone, so content from an earlier request can still be
                    // shown after a failed one.
                    case TapjoyOutcome::RequestFails:
                        state.events.requestFailure.Raise(placement, "Network error");
                        return;
                    case TapjoyOutcome::NoContent:
                        // Clears content left from an earlier request before the event, so
                        // handlers see the placement as empty.
                        TJPlacementAccess::SetContent(*placement, false, false);
                        state.events.requestSuccess.Raise(placement);
                        return;
                    // Also reached for ConnectFails and UserIdFails: those outcomes do not touch
                    // content requests, and the connection is not checked here either.
                    default:
                        // Available but not yet ready while the success handlers run. ShowContent
                        // asks only for availability, so a handler may show the content right
                        // there.
                        TJPlacementAccess::SetContent(*placement, true, false);
                        state.events.requestSuccess.Raise(placement);
                        // Content shown at the request's success is used up: no readiness follows.
                        if (!placement->IsContentAvailable())
                            return;
                        TJPlacementAccess::SetContent(*placement, true, true);
                        state.events.contentReady.Raise(placement);
                        return;
                    }
                });
}

void TJPlacement::ShowContent()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("ShowContent(" + _name + ")");
    State& state = TheState();
    // A refused call returns before the flags are cleared, so the content remains for a later try,
    // for example once the other wall has closed.
    if (!_available || StillShowing() || Platform::Engine::Engine::Current() == nullptr)
        return;
    // The content is used up by its showing.
    _available = false;
    _ready = false;
    Partners::PartnerWallTexts texts{"Offers", "Complete an offer to earn 250 gems.", "Offer done", ""};
    Partners::PartnerWallParts parts = Partners::PartnerWall::Build(Tapjoy::CanvasName, Tapjoy::DoneButtonName, texts,
                                                                    [] { CompleteOffer(); }, [] { CloseWall(); });
    // Stored before the show event, so its handlers already find IsShowing true.
    state.showing = Showing{parts.Canvas, parts.Body, shared_from_this(), false};
    state.events.contentShow.Raise(shared_from_this());
}

void Tapjoy::Connect(const std::string& appKey)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("Connect");
    TheState().records.AppKeys.push_back(appKey);
    // ConnectAfter is fixed when the call is made. Each Connect call gets its own answer, even
    // when the SDK is already connected.
    AnswerLater(TheState().options.ConnectAfter,
                []
                {
                    State& state = TheState();
                    if (state.outcome == TapjoyOutcome::ConnectFails)
                        return state.events.connectFailure.Raise(503, "Service unavailable");
                    // Set before the event, so a success handler can rely on IsConnected.
                    state.connected = true;
                    state.events.connectSuccess.Raise();
                });
}

void Tapjoy::SetUserID(const std::string& userId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("SetUserID(" + userId + ")");
    AnswerLater(TimeSpan::FromMilliseconds(1),
                [userId]
                {
                    State& state = TheState();
                    // The connection is checked when the answer comes due. With the default
                    // ConnectAfter of 500 ms, a SetUserID made right after Connect normally comes
                    // due first, after 1 ms, and fails; calling it from the connect success
                    // handler avoids that.
                    if (!state.connected)
                        return state.events.userIdFailure.Raise("The SDK is not connected");
                    // A refusal leaves the id accepted earlier in place, and completed offers go
                    // on being reported for it.
                    if (state.outcome == TapjoyOutcome::UserIdFails)
                        return state.events.userIdFailure.Raise("The user id was refused");
                    state.userId = userId;
                    state.events.userIdSuccess.Raise();
                });
}

void Tapjoy::GetCurrencyBalance()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Record("GetCurrencyBalance");
    // Only a missing connection makes this fail; once connected, it answers under each outcome of
    // the switch, NoAnswer included.
    AnswerLater(TimeSpan::FromMilliseconds(1),
                []
                {
                    State& state = TheState();
                    if (!state.connected)
                        return state.events.balanceFailure.Raise("The SDK is not connected");
                    // The credits are kept on the game server; the network's own balance stays 0.
                    state.events.balance.Raise(CurrencyName, 0);
                });
}

bool Tapjoy::IsConnected()
{
    return TheState().connected;
}

void Tapjoy::SetOptions(TapjoyOptions options)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    State& state = TheState();
    state.options = std::move(options);
    // The client was built from the old Http options; the next report makes a new one.
    state.http.reset();
}

TapjoyOptions Tapjoy::Options()
{
    return TheState().options;
}

void Tapjoy::SetOutcome(TapjoyOutcome outcome)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    TheState().outcome = outcome;
}

// Returns a copy, so calls and reports made afterwards do not show up in it.
TapjoyRecords Tapjoy::Records()
{
    return TheState().records;
}

bool Tapjoy::IsShowing()
{
    return StillShowing();
}

// Placements belong to the application and are not touched, so one that had content before the
// reset can still be shown after it.
void Tapjoy::Reset()
{
    State& state = TheState();
    // Comes first, so that no waiting answer runs against the cleared state. Later calls take
    // their token from the replacement source.
    state.lifetime.CancelAndReplace();
    // Bypasses CloseWall, so no dismiss event is raised for a wall that a reset takes down.
    if (state.showing)
        if (GameObject* canvas = state.showing->canvas.Get())
            Object::DestroyImmediate(*canvas);
    state.showing.reset();
    state.http.reset();
    state.events.Clear();
    state.options = TapjoyOptions{};
    state.outcome = TapjoyOutcome::Works;
    state.connected = false;
    state.userId.clear();
    state.records = TapjoyRecords{};
}

} // namespace Platform::Sdk::Tapjoy
