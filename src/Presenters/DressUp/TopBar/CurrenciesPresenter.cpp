/*
 * Passes wallet amounts to the currency bar: OnStart sends all three at once, and UpdateLabels
 * then routes each later change to the matching view call.
 */
#include "Presenters/DressUp/TopBar/CurrenciesPresenter.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
{

using Shared::Models::Balance::Currency;

CurrenciesPresenter::CurrenciesPresenter(ICurrenciesView* view, std::shared_ptr<::Framework::Wallet::IWallet> wallet)
    : BasePresenter(view), _wallet(std::move(wallet))
{
}

void CurrenciesPresenter::OnStart()
{
    // Subscribed before the amounts are read, so a change raised in between is not missed.
    _wallet->CurrenciesChange()
        .Subscribe([this](const ::Framework::Wallet::CurrencyChange& change) { UpdateLabels(change); })
        .AddTo(*this);
    View->UpdateAll(_wallet->GetAmountOf(Currency::Key), _wallet->GetAmountOf(Currency::Coin),
                    _wallet->GetAmountOf(Currency::Diamond));
}

void CurrenciesPresenter::UpdateLabels(const ::Framework::Wallet::CurrencyChange& change)
{
    // New is passed on as it is: a Coin change with New = 120 calls UpdateCash(120), and Key goes
    // to UpdateTickets.
    switch (change.Currency)
    {
    case Currency::Diamond:
        View->UpdateDiamonds(change.New);
        break;
    case Currency::Coin:
        View->UpdateCash(change.New);
        break;
    case Currency::Key:
        View->UpdateTickets(change.New);
        break;
    default:
        break;
    }
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
