/*
 * Shows one pack and relays taps in two steps: the button raises the item's own event, which calls
 * the current handler. This lets a pooled item change pack and handler while its button
 * subscription stays.
 */
#include "Views/Bank/ExchangeItem.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Bank
{

void ExchangeItem::Awake()
{
    BaseView::Awake();
    if (auto* tap = button.Get())
        _tap = tap->OnClick().AddListener(
            [this]
            {
                // The model is read at tap time, so the tap carries the pack shown last; before
                // the first `Show` it does nothing.
                if (_model)
                    _click.Invoke(*_model);
            });
}

void ExchangeItem::OnDestroy()
{
    _tap.Dispose();
    _handler.Dispose();
    BaseView::OnDestroy();
}

void ExchangeItem::Show(const Shared::Models::Balance::MerchandiseModel& model)
{
    _model = model;
    if (auto* card = rewardCard.Get())
    {
        // The card takes a reward, so the pack's goods are wrapped in one.
        Shared::Models::Rewards::Responses::RewardModel reward;
        reward.Currency = model.MerchandiseCurrency;
        reward.CurrencyAmount = model.MerchandiseAmount;
        card->Show(reward);
        card->SetCurrencyAmountId(model.MerchandiseAmount);
    }
    if (auto* cost = price.Get())
        cost->UpdateView(model.Currency, model.Price, std::nullopt);
}

void ExchangeItem::SetClickHandler(std::function<void(const Shared::Models::Balance::MerchandiseModel&)> handler)
{
    // Dropping the old handler first keeps a reused item from calling both; an empty function
    // leaves none.
    _handler.Dispose();
    _handler = {};
    if (handler)
        _handler = _click.AddListener(std::move(handler));
}

} // namespace Drapo::PresentationLayer::Views::Bank
