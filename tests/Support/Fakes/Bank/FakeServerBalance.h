#pragma once

#include "Api/Server/IServerBalance.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/CallLog.h"

#include <vector>

namespace Support::Fakes
{

// The server's balance operations for the bank: each `BuyMerchandise` waits for the test to
// answer it (`purchases`, in order, with `TrySetResult` or `TrySetException`); the other operations
// fail. Calls are logged: "BuyMerchandise(7)".
class FakeServerBalance : public Drapo::Shared::IServerBalance
{
public:
    using DrapoEvents = Drapo::Shared::Models::Events::DrapoEvents;

    Platform::Task<Drapo::Shared::Models::Balance::BalanceModel> GetBalance() override
    {
        calls.Record("GetBalance");
        return Platform::Task<Drapo::Shared::Models::Balance::BalanceModel>::FromException(
            std::make_exception_ptr(Platform::InvalidOperationException("not for these tests")));
    }
    Platform::Task<DrapoEvents> ExchangeCurrency(std::optional<Drapo::Shared::Models::Balance::ExchangeRequest>) override
    {
        calls.Record("ExchangeCurrency");
        return Platform::Task<DrapoEvents>::FromException(
            std::make_exception_ptr(Platform::InvalidOperationException("not for these tests")));
    }
    Platform::Task<DrapoEvents> BuyMerchandise(std::optional<Drapo::Shared::Models::Balance::BuyMerchandiseRequest> request) override
    {
        calls.Record("BuyMerchandise", request ? request->Id : -1);
        purchases.emplace_back();
        return purchases.back().Task();
    }

    std::vector<Platform::TaskCompletionSource<DrapoEvents>> purchases;
    CallLog calls;
};

} // namespace Support::Fakes
