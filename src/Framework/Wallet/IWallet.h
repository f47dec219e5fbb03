#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Rx/Observable.h"

#include <cstdint>

namespace Framework::Wallet
{

// One change of a balance: the currency, the balance before and the balance after.
struct CurrencyChange
{
    Drapo::Shared::Models::Balance::Currency Currency = Drapo::Shared::Models::Balance::Currency::Diamond;
    int32_t Old = 0;
    int32_t New = 0;
};

// The player's balances of the seven currencies, in memory for the whole run. Balances are the
// server's: they are written from server data (the initialization, the event deltas, the partner
// balance refresh) and by the game-currency shop after a purchase; nothing is stored on the
// device. A currency gets an entry on its first `Set` or `Spend`; entries are never removed.
// Balances have no bounds of their own; arithmetic that would leave the 32-bit range stops at
// its end. Main thread only.
class IWallet
{
public:
    virtual ~IWallet() = default;

    // Raised after every `Set` and `Spend`, also when the balance did not change, synchronously
    // and in the order of subscription, before the call returns.
    virtual Platform::Rx::Observable<CurrencyChange> CurrenciesChange() const = 0;
    // The balance; 0 when the currency has no entry.
    virtual int32_t GetAmountOf(Drapo::Shared::Models::Balance::Currency currency) const = 0;
    // True only when the currency has an entry and the balance minus the price is 0 or more.
    virtual bool CanSpend(Drapo::Shared::Models::Balance::Currency currency, int32_t price) const = 0;
    // Subtracts the price without any test (a balance may go below 0).
    virtual void Spend(Drapo::Shared::Models::Balance::Currency currency, int32_t price) = 0;
    // Replaces the balance.
    virtual void Set(Drapo::Shared::Models::Balance::Currency money, int32_t value) = 0;
};

} // namespace Framework::Wallet
