/*
 * Runs the marketplace from the opened link to the reward dialog. `_moveToStore` ties an opened
 * link to the next focus gain, whose exchange runs detached and leaves its reward in `_exchange`.
 * Scene changes and bank closes then look there for something to show, with `_tryingShowReward`
 * keeping them to one dialog. Start-up takes a shorter path, passing the server's reply straight
 * to the same display step.
 */
#include "Services/ZUDAMarketplace/ZUDAMarketplaceService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Text/Uri.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

using Shared::Models::Balance::Currency;

// A null logger is replaced by the shared default, so logging needs no check later; the other
// services must not be null.
ZUDAMarketplaceService::ZUDAMarketplaceService(
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<UserServices::IUserProfile> profile,
    std::shared_ptr<Sync::ISyncService> sync, std::shared_ptr<Api::Rewards::IRewardDialog> rewardDialog,
    std::shared_ptr<Scenes::ISceneService> scenes, std::shared_ptr<::Framework::Storage::IApplicationStorage> storage,
    std::shared_ptr<IGCOWMarketplaceUrl> url, std::shared_ptr<BankService::BankButtonState> bankButton,
    std::shared_ptr<IGCOWMarketplaceExchange> exchange, std::shared_ptr<IGCOWMarketplaceAnalytics> analytics,
    std::shared_ptr<IGCOWMarketplaceRemoteConfig> remoteConfig,
    std::shared_ptr<IGCOWMarketplaceCurrencyService> currencyService)
    : _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared()),
      _profile(std::move(profile)),
      _sync(std::move(sync)),
      _rewardDialog(std::move(rewardDialog)),
      _scenes(std::move(scenes)),
      _storage(std::move(storage)),
      _url(std::move(url)),
      _bankButton(std::move(bankButton)),
      _exchange(std::move(exchange)),
      _analytics(std::move(analytics)),
      _remoteConfig(std::move(remoteConfig)),
      _currencyService(std::move(currencyService))
{
}

ZUDAMarketplaceService::~ZUDAMarketplaceService() { _sceneFocus.Dispose(); }

// With an unlock level of 10, level 9 gives false and level 10 true.
bool ZUDAMarketplaceService::EnableBankButton() const { return _profile->Level() >= _levelForUnlockButton; }

// The level is a copy: a later remote update takes effect only at the next `Initialize`.
void ZUDAMarketplaceService::Initialize() { _levelForUnlockButton = _remoteConfig->Model().LevelToUnlockButton; }

// Returns the service to its state before a store visit. The stored flag is left alone, and scene
// changes are followed again only after `TryShowOnBootAsync`.
void ZUDAMarketplaceService::Cleanup()
{
    _moveToStore = false;
    _tryingShowReward = false;
    _exchange->Cleanup();
    _sceneFocus.Dispose();
}

void ZUDAMarketplaceService::OpenMarketplace()
{
    const std::string url = _url->GetUrl();
    if (!Platform::Engine::Application::IsUrlAllowed(url))
    {
        // The link carries the player's token: the host only.
        const auto uri = Platform::Text::Uri::TryCreate(url);
        _logger->LogWarning(LogTag, "The marketplace's site address is refused by the URL policy (host \"" +
                                        (uri ? uri->Host() : std::string()) + "\"); nothing opened");
        return;
    }
    // Set only once the address is accepted, so a refused link causes no exchange, and before
    // opening, so the return finds it set.
    _moveToStore = true;
    Platform::Engine::Application::OpenURL(url);
}

void ZUDAMarketplaceService::FocusChange(bool onFocus)
{
    // The focus loss on leaving for the site returns here with the flag intact, so the gain that
    // follows still counts.
    if (!_moveToStore || !onFocus)
        return;
    // The coroutine holds its own pointer to the exchange, which therefore outlives this call and,
    // if need be, the service.
    ExchangeInBackground(_exchange).Forget();
    // One visit starts one run of tries: further focus gains stop at the check above until the
    // marketplace is opened again.
    _moveToStore = false;
    _storage->SaveBool(ZUDAExchangeOnBoot, true);
}

Platform::Task<> ZUDAMarketplaceService::ExchangeInBackground(std::shared_ptr<IGCOWMarketplaceExchange> exchange)
{
    try
    {
        co_await exchange->TryExchangeWithDelayAsync();
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Cancellation must be caught ahead of the catch-all, which would otherwise turn it into a
        // normal finish.
        throw;
    }
    catch (...)
    {
        // Nothing is shown: the stored flag stays, for the next start-up to see.
    }
}

bool ZUDAMarketplaceService::ShouldShowOnBoot()
{
    // Reading uses the flag up: a stored true is returned once, and the next call gives false
    // unless it was stored again. A flag never stored reads as false.
    const bool stored = _storage->LoadBool(ZUDAExchangeOnBoot).value_or(false);
    _storage->SaveBool(ZUDAExchangeOnBoot, false);
    return stored;
}

Platform::Task<> ZUDAMarketplaceService::TryShowOnBootAsync()
{
    auto self = shared_from_this();
    // Without credit no request is sent, but the scene subscription below is still made.
    if (self->_currencyService->GetCurrency() > 0)
    {
        Events events = co_await self->_exchange->ExchangeAsync();
        co_await TryShowAndSendAnalyticsAsync(self, AppStartPlacement, std::move(events));
    }
    // Ends an earlier subscription first, so a repeated start-up does not leave two handlers.
    self->_sceneFocus.Dispose();
    // Disposed with the service, so `this` is alive whenever it runs.
    self->_sceneFocus =
        self->_scenes->OnSceneFocusChange().Subscribe([this](Scenes::TypedScene scene) { TryShowOn(scene); });
}

// Covers a bank closed while Challenges is already the current scene, when no scene change need
// follow.
void ZUDAMarketplaceService::BankDialogClose() { TryShowOn(_scenes->CurrentScene()); }

void ZUDAMarketplaceService::TryShowOn(Scenes::TypedScene scene)
{
    if (scene != Scenes::TypedScene::Challenges || _tryingShowReward || !_exchange->DrapoEvents())
        return;
    TryShowOnChallengeSceneAsync(shared_from_this()).Forget();
}

Platform::Task<> ZUDAMarketplaceService::TryShowOnChallengeSceneAsync(std::shared_ptr<ZUDAMarketplaceService> self)
{
    // Set before the dialog is awaited, so a scene change or bank close meanwhile is turned away
    // by `TryShowOn`.
    self->_tryingShowReward = true;
    try
    {
        // The pending events are copied into the call, so a `Cleanup` during the dialog cannot
        // take them away.
        co_await TryShowAndSendAnalyticsAsync(self, MainScenePlacement, self->_exchange->DrapoEvents());
    }
    catch (const std::exception& e)
    {
        self->_logger->LogError(LogTag, std::string("ZUDAMarketplaceService Request from server failed. Message ") +
                                            Platform::ExceptionMessage(e));
    }
    self->_tryingShowReward = false;
    // Dropped after a failure too, so the same reward is not offered again at the next scene
    // change.
    self->_exchange->Cleanup();
}

Platform::Task<> ZUDAMarketplaceService::TryShowAndSendAnalyticsAsync(std::shared_ptr<ZUDAMarketplaceService> self,
                                                                      std::string placement,
                                                                      std::optional<Events> events)
{
    // Leaves before the lock, so the button and stored flag stay as they were.
    if (!events || !events->BalanceUpdates.HasValue())
        co_return;
    self->_bankButton->SetDisableInteract(true);
    // Refers into `events`, which the sync below moves from; it must not be used after that.
    const auto& updates = *events->BalanceUpdates;
    const auto diamond =
        std::find_if(updates.begin(), updates.end(), [](const auto& update) { return update.Currency == Currency::Diamond; });
    // A diamond update from 120 to 150 is tracked as 30; a reward without diamonds sends no event.
    if (diamond != updates.end())
        self->_analytics->TrackGetFreeDiamondsOn(placement, diamond->To - diamond->From);
    // Cleared before the wait, so it is already false if the dialog fails or the game ends while
    // it is open.
    self->_storage->SaveBool(ZUDAExchangeOnBoot, false);
    std::exception_ptr failure;
    try
    {
        co_await self->_rewardDialog->Show(events->BalanceUpdates, HeaderKey, BodyKey);
    }
    catch (...)
    {
        // Kept rather than thrown at once, so that the sync and the unlocking run on both paths.
        failure = std::current_exception();
    }
    // The server has exchanged already: the wallet follows it and the bank opens again however
    // the dialog ended.
    self->_sync->Sync(std::make_shared<const Events>(std::move(*events)));
    self->_bankButton->SetDisableInteract(false);
    // Rethrown last: the Challenges path logs it, the start-up path passes it to its caller.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
