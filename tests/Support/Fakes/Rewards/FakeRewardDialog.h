#pragma once

#include "Api/Rewards/IRewardDialog.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/CallLog.h"

#include <optional>
#include <vector>

namespace Support::Fakes
{

// The balance-gain dialog: every show is logged ("Show(headerKey, bodyKey)") with its updates kept
// in `shown`; a show completes at once, or, with `holdOpen`, when the test calls `Close`; with
// `fail` it fails.
class FakeRewardDialog : public Drapo::Api::Rewards::IRewardDialog
{
public:
    Platform::Task<> Show(Drapo::Shared::Models::Events::BalanceUpdateList balanceUpdates, std::string headerKey,
                          std::string bodyKey) override
    {
        calls.Record("Show", headerKey, bodyKey);
        shown.push_back(std::move(balanceUpdates));
        if (fail)
            return Platform::Task<>::FromException(std::make_exception_ptr(std::runtime_error("the dialog failed")));
        if (!holdOpen)
            return Platform::Task<>::CompletedTask();
        open.emplace_back();
        return open.back().Task();
    }

    // Closes the oldest dialog still open.
    void Close()
    {
        if (open.empty())
            return;
        auto source = std::move(open.front());
        open.erase(open.begin());
        source.TrySetResult();
    }

    bool holdOpen = false;
    bool fail = false;
    std::vector<Drapo::Shared::Models::Events::BalanceUpdateList> shown;
    std::vector<Platform::TaskCompletionSource<>> open;
    CallLog calls;
};

} // namespace Support::Fakes
