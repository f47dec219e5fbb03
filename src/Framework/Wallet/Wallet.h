#pragma once

// Framework/Wallet: the player's balances (IWallet, Wallet), the key comparer of its map and its
// installer. The wallet is a single of the root container: created empty when the container is
// built and kept until the application ends; a reboot keeps the old balances until the next
// initialization overwrites all seven. Main thread only; the change event is raised inside the
// call that changes a balance.

#include "Framework/Wallet/CurrencyComparer.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Rx/Subject.h"

#include <cstdint>
#include <unordered_map>

namespace Framework::Wallet
{

class Wallet final : public IWallet
{
public:
    Platform::Rx::Observable<CurrencyChange> CurrenciesChange() const override;
    int32_t GetAmountOf(Drapo::Shared::Models::Balance::Currency currency) const override;
    bool CanSpend(Drapo::Shared::Models::Balance::Currency currency, int32_t price) const override;
    void Spend(Drapo::Shared::Models::Balance::Currency currency, int32_t price) override;
    void Set(Drapo::Shared::Models::Balance::Currency money, int32_t value) override;

private:
    // Adds the signed delta, the result kept in the 32-bit range, then raises the event.
    void Update(Drapo::Shared::Models::Balance::Currency currency, int64_t delta);
    void Store(Drapo::Shared::Models::Balance::Currency currency, int32_t value);

    std::unordered_map<Drapo::Shared::Models::Balance::Currency, int32_t, CurrencyComparer, CurrencyComparer>
        _currencies;
    Platform::Rx::Subject<CurrencyChange> _currenciesChange;
};

} // namespace Framework::Wallet
