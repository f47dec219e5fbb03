/*
 * Translates the offer SDK's events into two status streams and turns its event-based placement
 * loading into an awaitable result. Initialize subscribes to the events; LoadPlacement then opens
 * a pending load in _loadPlacementTask and requests content. An SDK answer, a cancellation, the
 * time limit or Dispose settles that load, and each of them ends in CompleteLoad, where the first
 * one wins. _placementName ties incoming placement events to the current load. Initialize must
 * come before LoadPlacement, because without its handlers no SDK answer can settle a load.
 */
#include "Framework/Provider/Tapjoy/TapjoyProvider.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"

namespace Kelbrin::Framework::Provider::Tapjoy::Internal
{

namespace Sdk = Platform::Sdk::Tapjoy;
using Api::TapjoyPlacementStatus;
using Api::TapjoyStatus;

// The logger receives the _settings member because the parameter has been moved from by then;
// _settings must therefore stay declared before _logger in the class.
TapjoyProvider::TapjoyProvider(std::shared_ptr<TapjoySettings> settings, std::shared_ptr<Platform::ILogger> logger)
    : _settings(settings ? std::move(settings) : std::make_shared<TapjoySettings>()),
      _logger(std::move(logger), _settings)
{
}

// A waiting LoadPlacement holds a shared_ptr to the provider, so no load is left to complete here,
// unlike in Dispose.
TapjoyProvider::~TapjoyProvider()
{
    _handlers.Dispose();
    _loadTimeout.Cancel();
}

// Each call subscribes again, so a second one would raise every status twice.
void TapjoyProvider::Initialize()
{
    // The handlers are disposed with the provider (Dispose or its destructor), so `this` is alive
    // whenever they run.
    _handlers.Add(Sdk::TapjoyEvents::OnConnectSuccess().Add([this] { _statusChanged.OnNext(TapjoyStatus::ConnectSuccess); }));
    _handlers.Add(Sdk::TapjoyEvents::OnConnectFailure().Add(
        [this](int code, const std::string& message)
        {
            _logger.LogCriticalError(LogTag, "Connect Failure: code " + std::to_string(code) + ", message " + message);
            _statusChanged.OnNext(TapjoyStatus::ConnectFailed);
        }));
    _handlers.Add(Sdk::TapjoyEvents::OnSetUserIDSuccess().Add(
        [this]
        {
            // The flag and the balance request come before the status, so both are done when
            // listeners react. The balance result arrives later through its own status, and no
            // handler here clears the flag again.
            _isInitialized = true;
            Sdk::Tapjoy::GetCurrencyBalance();
            _statusChanged.OnNext(TapjoyStatus::SetUserIDSuccess);
        }));
    _handlers.Add(Sdk::TapjoyEvents::OnSetUserIDFailure().Add(
        [this](const std::string& message)
        {
            _logger.LogCriticalError(LogTag, message);
            _statusChanged.OnNext(TapjoyStatus::SetUserIDError);
        }));
    _handlers.Add(Sdk::TapjoyEvents::OnGetCurrencyBalanceResponse().Add(
        [this](const std::string&, int) { _statusChanged.OnNext(TapjoyStatus::BalanceUpdateSuccess); }));
    _handlers.Add(Sdk::TapjoyEvents::OnGetCurrencyBalanceResponseFailure().Add(
        [this](const std::string& message)
        {
            _logger.LogCriticalError(LogTag, message);
            _statusChanged.OnNext(TapjoyStatus::BalanceUpdateFailure);
        }));
    // Called after the connection, user-id and balance handlers are in place, so an answer raised
    // from inside the call is not missed.
    Sdk::Tapjoy::Connect(_settings->androidAppKey);
    _handlers.Add(Sdk::TJPlacementEvents::OnRequestSuccess().Add(
        [this](const Placement& placement)
        {
            RaisePlacement(placement, TapjoyPlacementStatus::PlacementRequestSuccess);
            // Both this event and OnContentReady try to show the content. Whichever comes first
            // settles the load; the other then raises its status and stops at the check in
            // TryShowContent.
            TryShowContent(placement);
        }));
    _handlers.Add(Sdk::TJPlacementEvents::OnRequestFailure().Add(
        [this](const Placement& placement, const std::string& error)
        {
            _logger.LogCriticalError(LogTag, "Placement with name " + placement->GetName() +
                                                 " failure request with error " + error);
            RaisePlacement(placement, TapjoyPlacementStatus::PlacementRequestFailure);
            // A failure of another placement is logged and raised as a status but does not end the
            // current load.
            if (placement->GetName() == _placementName && _loadPlacementTask)
                CompleteLoad(false);
        }));
    _handlers.Add(Sdk::TJPlacementEvents::OnContentReady().Add(
        [this](const Placement& placement)
        {
            RaisePlacement(placement, TapjoyPlacementStatus::PlacementOnContentReady);
            TryShowContent(placement);
        }));
    _handlers.Add(Sdk::TJPlacementEvents::OnContentShow().Add(
        [this](const Placement& placement) { RaisePlacement(placement, TapjoyPlacementStatus::PlacementContentShow); }));
    _handlers.Add(Sdk::TJPlacementEvents::OnContentDismiss().Add(
        [this](const Placement& placement) { RaisePlacement(placement, TapjoyPlacementStatus::PlacementContentDismiss); }));
}

void TapjoyProvider::SetUserId(const std::string& userId)
{
    _userId = userId;
    Sdk::Tapjoy::SetUserID(userId);
}

Platform::Task<bool> TapjoyProvider::LoadPlacement(const std::string& placementName,
                                                   Platform::CancellationToken cancellation)
{
    // Set before any request, since the event handlers compare names against it.
    _placementName = placementName;
    if (!_offerwallPlacement)
        _offerwallPlacement = Sdk::TJPlacement::CreatePlacement(placementName);
    // Content that is already loaded is shown at once, with no request, timer or pending load, and
    // the cancellation token is not consulted.
    if (_offerwallPlacement->IsContentAvailable() && _offerwallPlacement->IsContentReady())
    {
        _offerwallPlacement->ShowContent();
        co_return true;
    }
    // Keeps the provider alive while the coroutine is suspended, so the members used after the
    // wait still exist.
    auto self = shared_from_this();
    Platform::TaskCompletionSource<bool> load;
    // The member and the local share one result: handlers complete it through the member, and the
    // local stays awaitable after CompleteLoad has cleared the member. It must be set before the
    // request, or an immediate answer would find no load.
    _loadPlacementTask = load;
    std::weak_ptr<TapjoyProvider> weak = self;
    // The callback copies the name and holds the provider weakly, as the token may outlive both.
    // If cancellation is already requested and the callback runs at once, AbandonLoad drops the
    // placement, which is why the request below checks for it.
    Platform::CancellationTokenRegistration cancelled = cancellation.Register(
        [weak, placementName]
        {
            if (auto provider = weak.lock())
                provider->AbandonLoad("Connecting to the placement with name " + placementName + " was canceled");
        });
    // Cancels the timer of any earlier load and yields the token for this one, so an old limit
    // cannot end a new load.
    const Platform::CancellationToken timeout = _loadTimeout.CancelAndReplace();
    TimeOut(weak, placementName, timeout).Forget();
    // The request's answer may come at once; the load is pending already.
    if (_offerwallPlacement)
        _offerwallPlacement->RequestContent();
    const bool result = co_await load.Task();
    // The registration and the timer are both ended here; left active, either could abandon a
    // later load of this provider.
    cancelled.Dispose();
    self->_loadTimeout.CancelAndReplace();
    co_return result;
}

// Takes its arguments by value because they must survive the suspension, and a weak handle so that
// a running timer does not keep the provider alive.
Platform::Task<> TapjoyProvider::TimeOut(std::weak_ptr<TapjoyProvider> weak, std::string name,
                                         Platform::CancellationToken token)
{
    try
    {
        // Unscaled time keeps the limit independent of the engine's time scale.
        co_await Platform::Delay(Platform::TimeSpan::FromSeconds(LoadTimeoutSeconds), Platform::DelayType::Unscaled,
                                 token);
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The load was settled or replaced, or the provider is going away, so there is nothing to
        // report.
        co_return;
    }
    if (auto provider = weak.lock())
        provider->AbandonLoad("Placement " + name + " did not answer within " + std::to_string(LoadTimeoutSeconds) +
                              " s");
}

void TapjoyProvider::AbandonLoad(const std::string& line)
{
    // An answer has already settled the load, so a late cancellation or timeout logs nothing and
    // keeps the placement for reuse.
    if (!_loadPlacementTask)
        return;
    _logger.LogCriticalError(LogTag, line);
    // Dropped before the load completes, so a caller that retries as soon as it gets false has a
    // new placement created.
    _offerwallPlacement.reset();
    CompleteLoad(false);
}

void TapjoyProvider::RaisePlacement(const Placement& placement, TapjoyPlacementStatus status)
{
    _placementStatusChanged.OnNext(Api::TapjoyPlacementChange{placement->GetName(), status});
}

void TapjoyProvider::TryShowContent(const Placement& placement)
{
    // The SDK's events are not tied to one load: this ignores other placements and answers that
    // come when no load is pending.
    if (placement->GetName() != _placementName || !_loadPlacementTask)
        return;
    if (placement->IsContentAvailable())
    {
        // Shown before the load completes, so a result of true means that ShowContent has been
        // called.
        placement->ShowContent();
        CompleteLoad(true);
        return;
    }
    _logger.LogCriticalError(LogTag, "Placement " + placement->GetName() + " content not available");
    CompleteLoad(false);
}

void TapjoyProvider::CompleteLoad(bool result)
{
    if (!_loadPlacementTask)
        return;
    // A completed load ignores later completions: the source is cleared first.
    auto load = std::move(*_loadPlacementTask);
    // With the member empty, code resumed by the result below can start a new load without this
    // one overwriting it.
    _loadPlacementTask.reset();
    load.TrySetResult(result);
}

// Once the handlers are gone no SDK answer can arrive, so a pending load is completed with false
// here instead of leaving its caller waiting. No error line is written, as this does not go
// through AbandonLoad.
void TapjoyProvider::Dispose()
{
    _handlers.Dispose();
    _loadTimeout.Cancel();
    CompleteLoad(false);
}

} // namespace Kelbrin::Framework::Provider::Tapjoy::Internal
