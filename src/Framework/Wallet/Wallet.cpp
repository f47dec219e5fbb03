/*
 * Holds balances in a map and publishes each write as a change with the old and new amounts. Set
 * stores a value as given, while Spend goes through Update, which works in 64 bits and clamps.
 * Both store before raising the event, so a subscriber that reads the wallet sees the new balance.
 */
#include "Framework/Wallet/Wallet.h"

#include "Platform/Core/MainThread.h"

#include <algorithm>
#include <limits>

namespace Framework::Wallet
{

using Drapo::Shared::Models::Balance::Currency;

Platform::Rx::Observable<CurrencyChange> Wallet::CurrenciesChange() const
{
    return _currenciesChange.AsObservable();
}

int32_t Wallet::GetAmountOf(Currency currency) const
{
    auto found = _currencies.find(currency);
    return found == _currencies.end() ? 0 : found->second;
}

bool Wallet::CanSpend(Currency currency, int32_t price) const
{
    auto found = _currencies.find(currency);
    // In 64 bits: a negative price or a balance near the ends of the range cannot overflow.
    return found != _currencies.end() && static_cast<int64_t>(found->second) - price >= 0;
}

void Wallet::Spend(Currency currency, int32_t price)
{
    // Widened before the negation, because the lowest 32-bit price has no positive 32-bit
    // counterpart.
    Update(currency, -static_cast<int64_t>(price));
}

void Wallet::Set(Currency money, int32_t value)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const int32_t old = GetAmountOf(money);
    Store(money, value);
    _currenciesChange.OnNext(CurrencyChange{money, old, value});
}

void Wallet::Update(Currency currency, int64_t delta)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const int32_t old = GetAmountOf(currency);
    // A balance of 10 and a price of 25 give -15, which is kept; -2147483640 minus 100 stops at
    // -2147483648.
    const int64_t sum = std::clamp<int64_t>(old + delta, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
    const auto value = static_cast<int32_t>(sum);
    Store(currency, value);
    _currenciesChange.OnNext(CurrencyChange{currency, old, value});
}

void Wallet::Store(Currency currency, int32_t value)
{
    // `operator[]` adds a missing entry, so even a stored 0 makes CanSpend true for a price of 0.
    _currencies[currency] = value;
}

} // namespace Framework::Wallet
