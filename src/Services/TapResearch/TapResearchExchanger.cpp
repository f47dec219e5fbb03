/*
 * Two paths lead to the server's exchange: a dismissed survey starts `DelayedExchange`, and the
 * start of the game calls `ShowExchangeOnBootAsync`. Both use `Request`, which fills an optional
 * with the reply only when a balance moved, and both end in `Finish`. That reports the diamonds,
 * then starts `ShowReward`, which waits for the dialog before it hands the reply to the sync
 * service. Coroutines that outlive their caller hold the exchanger through `self`.
 */
#include "Services/TapResearch/TapResearchExchanger.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"

#include <algorithm>

namespace Drapo::ApplicationCore::Service::TapResearch
{

using Shared::Models::Balance::Currency;

TapResearchExchanger::TapResearchExchanger(std::shared_ptr<Api::Rewards::IRewardDialog> rewardDialog,
                                           std::shared_ptr<ApplicationLayer::Sync::ISyncService> sync,
                                           std::shared_ptr<Shared::IServerTapResearchExchange> server,
                                           std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                                           std::shared_ptr<Api::Analytics::IGameEventsService> events,
                                           std::shared_ptr<TapResearchService> service,
                                           std::shared_ptr<Platform::ILogger> logger)
    : _rewardDialog(std::move(rewardDialog)),
      _sync(std::move(sync)),
      _server(std::move(server)),
      _wallet(std::move(wallet)),
      _events(std::move(events)),
      _service(std::move(service)),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
    // Disposed with the exchanger, so `this` is alive whenever it runs.
    _dismissed = _service->TapResearchPlacementDismissed().Subscribe(
        [this](const std::string& placement)
        { DelayedExchange(shared_from_this(), placement, _lifetime.Token()).Forget(); });
}

// A pending schedule owns a pointer to the exchanger, so this runs only once none is left;
// `Dispose` is what cuts schedules short.
TapResearchExchanger::~TapResearchExchanger()
{
    _dismissed.Dispose();
    _lifetime.Cancel();
}

Platform::Task<> TapResearchExchanger::ShowExchangeOnBootAsync()
{
    if (_wallet->GetAmountOf(Currency::TapResearch) < 1)
        co_return;
    // Keeps the exchanger alive across the await below.
    auto self = shared_from_this();
    std::optional<Events> events;
    if (!co_await Request(self, events))
        co_return;
    self->Finish(std::move(events), AppStartPlace);
}

Platform::Task<> TapResearchExchanger::DelayedExchange(std::shared_ptr<TapResearchExchanger> self,
                                                       std::string placement, Platform::CancellationToken token)
{
    // Outlives the loop, because `Request` writes into it and `Finish` reads it afterwards.
    std::optional<Events> events;
    try
    {
        for (const int wait : DelayForExchange)
        {
            // The token reaches only this wait, so a disposal during a request takes effect at the
            // next wait. Without a gain, eleven requests go out, with waits adding up to 27000 ms.
            co_await Platform::Delay(wait, token);
            if (!co_await Request(self, events))
                co_return;
            if (events)
                break;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Ended with the exchanger: nothing to report.
        co_return;
    }
    // Still empty when no reply changed a balance; `Finish` then does nothing.
    self->Finish(std::move(events), placement);
}

Platform::Task<bool> TapResearchExchanger::Request(std::shared_ptr<TapResearchExchanger> self,
                                                   std::optional<Events>& events)
{
    std::exception_ptr failure;
    try
    {
        Events reply = co_await self->_server->TapResearchExchange();
        const auto& updates = reply.BalanceUpdates;
        // A fall counts as a change too, while 50 to 50 does not. A reply without a change is
        // dropped, yet the result is true, so the schedule goes on.
        if (updates.HasValue() &&
            std::any_of(updates->begin(), updates->end(), [](const auto& update) { return update.From != update.To; }))
            events = std::move(reply);
        co_return true;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Kept apart from failures, so a cancellation is not logged as one and `DelayedExchange`
        // can end quietly.
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    const std::string reason =
        Platform::VisitException(failure, [](const std::exception& e) { return Platform::ExceptionMessage(e); });
    self->_logger->LogWarning(LogTag, "The survey exchange failed: " + reason);
    co_return false;
}

void TapResearchExchanger::Finish(std::optional<Events> events, const std::string& place)
{
    // Must come before the move below, which empties the reply.
    SendAnalytics(events, place);
    if (events)
        ShowReward(shared_from_this(), std::move(*events)).Forget();
}

void TapResearchExchanger::SendAnalytics(const std::optional<Events>& events, const std::string& place)
{
    if (!events || !events->BalanceUpdates.HasValue())
        return;
    const auto& updates = *events->BalanceUpdates;
    // Only the first diamond update is reported: 10 to 35 tracks 25.
    const auto diamond =
        std::find_if(updates.begin(), updates.end(), [](const auto& update) { return update.Currency == Currency::Diamond; });
    if (diamond != updates.end())
        _events->TrackGetFreeDiamonds(Api::Bank::FreeOfferType::Offer, diamond->To - diamond->From, place, Partner);
}

Platform::Task<> TapResearchExchanger::ShowReward(std::shared_ptr<TapResearchExchanger> self, Events events)
{
    try
    {
        co_await self->_rewardDialog->Show(events.BalanceUpdates, RewardKey, RewardKey);
    }
    catch (const Platform::OperationCanceledException&)
    {
        throw;
    }
    catch (const std::exception& e)
    {
        // The server has exchanged already: the wallet follows it even without the dialog.
        self->_logger->LogError(LogTag, "The survey reward dialog failed: " + Platform::ExceptionMessage(e));
    }
    // Moved only here, since the dialog above still reads the balance updates.
    self->_sync->Sync(std::make_shared<const Events>(std::move(events)));
}

void TapResearchExchanger::Dispose()
{
    // Unsubscribes first, so no new schedule starts while the pending ones are cancelled.
    _dismissed.Dispose();
    _lifetime.Cancel();
}

} // namespace Drapo::ApplicationCore::Service::TapResearch
