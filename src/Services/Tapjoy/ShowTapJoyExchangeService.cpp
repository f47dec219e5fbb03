/*
 * Runs the start-up exchange of offer wall credit from wallet check to closed dialog. `Show`
 * awaits the server behind the blocker, applies the reply through the sync service, and only then
 * builds the dialog from the same reply. `GiftsOf` turns balance updates into cards, with
 * `CurrencyGift` making each one.
 */
#include "Services/Tapjoy/ShowTapJoyExchangeService.h"

#include <algorithm>
#include <limits>

namespace Drapo::ApplicationCore::Service::Tapjoy
{

using Api::Rewards::GiftViewModel;
using Shared::Models::Balance::Currency;
using Shared::Models::Events::DrapoEvents;

namespace
{

// Sets both currency and amount, which `GiftsOf` dereferences when it splits a card.
GiftViewModel CurrencyGift(Currency currency, int amount)
{
    Shared::Models::Rewards::Responses::RewardModel reward;
    reward.Currency = currency;
    reward.CurrencyAmount = amount;
    return {std::move(reward), -1.0};
}

} // namespace

ShowTapJoyExchangeService::ShowTapJoyExchangeService(
    std::shared_ptr<TapjoyService> tapjoyService, std::shared_ptr<ApplicationLayer::Sync::ISyncService> synchronizer,
    std::shared_ptr<Api::Analytics::IGameEventsService> events,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<ApplicationLayer::Loading::IUIBlockerDialogs> blocker,
    std::shared_ptr<Api::Rewards::IRewardDialogs> dialogs)
    : _tapjoyService(std::move(tapjoyService)),
      _synchronizer(std::move(synchronizer)),
      _events(std::move(events)),
      _localization(std::move(localization)),
      _blocker(std::move(blocker)),
      _dialogs(std::move(dialogs))
{
}

std::vector<GiftViewModel> ShowTapJoyExchangeService::GiftsOf(const Shared::Models::Events::BalanceUpdateList& balanceUpdates)
{
    std::vector<GiftViewModel> gifts;
    if (!balanceUpdates.HasValue())
        return gifts;
    for (const auto& update : *balanceUpdates)
    {
        // Widened before subtracting, so the difference cannot overflow an int. Losses, zero
        // changes and gains beyond the int range give no card.
        const long long gain = static_cast<long long>(update.To) - update.From;
        if (gain > 0 && gain <= std::numeric_limits<int>::max())
            gifts.push_back(CurrencyGift(update.Currency, static_cast<int>(gain)));
    }
    // Only a single card is split: 199 stays whole, 251 becomes 125 and 126, and gains of 300 and
    // 50 stay two cards.
    if (gifts.size() == 1 && *gifts[0].Reward.CurrencyAmount >= 200)
    {
        const Currency currency = *gifts[0].Reward.Currency;
        const int amount = *gifts[0].Reward.CurrencyAmount;
        // Subtracting the half keeps the odd unit, so the two cards add up to the gain.
        gifts = {CurrencyGift(currency, amount / 2), CurrencyGift(currency, amount - amount / 2)};
    }
    return gifts;
}

Platform::Task<> ShowTapJoyExchangeService::Show()
{
    if (_tapjoyService->GetCurrency() < 1)
        co_return;
    // This pointer and the copies below live in the coroutine's frame, so they last through every
    // await.
    auto self = shared_from_this();
    auto service = self->_tapjoyService;
    auto blocker = self->_blocker;
    auto synchronizer = self->_synchronizer;
    auto events = self->_events;
    auto dialogs = self->_dialogs;
    auto localization = self->_localization;
    co_await blocker->ShowUIBlocker();
    DrapoEvents exchanged;
    // C++ allows no `co_await` inside a catch handler, so the exception is carried out and the
    // blocker hidden afterwards.
    std::exception_ptr failure;
    try
    {
        exchanged = co_await service->ExchangeCurrency();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // The player is never left behind the blocker; the failure still ends the step.
        co_await blocker->HideUIBlocker();
        std::rethrow_exception(failure);
    }
    // Applied before the blocker goes, so the sync call has returned by the time input is given
    // back. The reply is copied because the dialog still needs it.
    synchronizer->Sync(std::make_shared<const DrapoEvents>(exchanged));
    co_await blocker->HideUIBlocker();
    Api::Rewards::GiftDialogModel model;
    // A reply without updates still opens the dialog, with header and body but no cards added
    // here.
    if (exchanged.BalanceUpdates.HasValue())
    {
        const auto& updates = *exchanged.BalanceUpdates;
        const auto diamond = std::find_if(updates.begin(), updates.end(),
                                          [](const auto& update) { return update.Currency == Currency::Diamond; });
        if (diamond != updates.end())
            events->TrackGetFreeDiamonds(Api::Bank::FreeOfferType::Offer, diamond->To - diamond->From, Place, Partner);
        model.Gifts = GiftsOf(exchanged.BalanceUpdates);
    }
    model.Header = localization->GetLocalization(HeaderKey);
    model.Body = localization->GetLocalization(BodyKey);
    co_await dialogs->ShowGiftDialog(std::move(model));
    co_await dialogs->WaitGiftDialogClose();
}

} // namespace Drapo::ApplicationCore::Service::Tapjoy
