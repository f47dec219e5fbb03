/*
 * Turns a list of balance changes into a gift dialog and waits until that dialog has closed.
 * `Show` builds the whole model first, the gifts through `GiftsOf` and `PrepareReward` and the
 * texts from the localization, then hands it to the free coroutine `ShowAndWait`. That coroutine
 * owns its arguments and does not touch the `RewardDialog` again.
 */
#include "Views/Gifts/Dialogs/RewardDialog.h"

#include "Views/Gifts/Dialogs/GiftDialog.h"

#include <algorithm>
#include <limits>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using Api::Rewards::GiftDialogModel;
using Api::Rewards::GiftViewModel;
using Shared::Models::Rewards::Responses::RewardModel;

namespace
{

GiftViewModel CurrencyGift(Shared::Models::Balance::Currency currency, int amount)
{
    RewardModel reward;
    reward.Currency = currency;
    reward.CurrencyAmount = amount;
    return {std::move(reward), -1.0};
}

// The registry is held by the coroutine until the dialog has closed.
Platform::Task<> ShowAndWait(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                             GiftDialogModel model)
{
    Platform::Engine::Ref<GiftDialog> dialog = co_await dialoguesSystem->Get<GiftDialog>();
    Platform::Task<> shown = dialog->Show(std::move(model));
    co_await shown;
    // The dialog can be destroyed while its showing is awaited, so the reference is tested again
    // before the wait for closing.
    if (!dialog)
        co_return;
    Platform::Task<> closed = dialog->WaitForClosed();
    co_await closed;
}

} // namespace

RewardDialog::RewardDialog(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                           std::shared_ptr<Api::Localization::ILocalization> localization)
    : _dialoguesSystem(std::move(dialoguesSystem)), _localization(std::move(localization))
{
}

std::vector<GiftViewModel> RewardDialog::GiftsOf(const Shared::Models::Events::BalanceUpdateList& balanceUpdates)
{
    std::vector<GiftViewModel> gifts;
    if (balanceUpdates.HasValue())
        for (const auto& update : *balanceUpdates)
        {
            // Widened before subtracting so that int balances cannot overflow: from -2000000000 to
            // 2000000000 is a gain of 4000000000, which does not fit an int and is left out.
            const long long gain = static_cast<long long>(update.To) - update.From;
            if (gain > 0 && gain <= std::numeric_limits<int>::max())
                gifts.push_back(CurrencyGift(update.Currency, static_cast<int>(gain)));
        }
    if (gifts.size() == 1)
        PrepareReward(gifts);
    return gifts;
}

void RewardDialog::PrepareReward(std::vector<GiftViewModel>& gifts)
{
    if (gifts.size() != 1 || !gifts[0].Reward.Currency || !gifts[0].Reward.CurrencyAmount)
        return;
    const int amount = *gifts[0].Reward.CurrencyAmount;
    if (amount <= 100)
        return;
    // Copied, like the amount, because `clear` below destroys the gift they come from.
    const auto currency = *gifts[0].Reward.Currency;
    // From 200 up this gives two piles: 251 has size 125, then the remaining 126 is below 250, so
    // the second pile takes all 126 and the odd unit is kept. From 101 to 199 it gives one pile of
    // the full amount.
    const int piles = std::min(amount / 100, 2);
    int size = amount / piles;
    gifts.clear();
    for (int remaining = amount; remaining > 0;)
    {
        gifts.push_back(CurrencyGift(currency, size));
        remaining -= size;
        if (remaining < 2 * size)
            size = remaining;
    }
}

Platform::Task<> RewardDialog::Show(Shared::Models::Events::BalanceUpdateList balanceUpdates, std::string headerKey,
                                    std::string bodyKey)
{
    GiftDialogModel model;
    model.Gifts = GiftsOf(balanceUpdates);
    model.Header = _localization->GetLocalization(headerKey);
    model.Body = _localization->GetLocalization(bodyKey);
    return ShowAndWait(_dialoguesSystem, std::move(model));
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
