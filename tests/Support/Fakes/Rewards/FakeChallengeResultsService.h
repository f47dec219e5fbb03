#pragma once

#include "Api/Rewards/IChallengeResultsService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <memory>

namespace Support::Fakes
{

// The selected results as set; marking viewed completes at once; `Viewed` raised by `UpdateViewed`.
// Every call but the reads is logged.
class FakeChallengeResultsService : public Drapo::Api::Rewards::IChallengeResultsService
{
public:
    std::shared_ptr<Response> SelectedResults() const override { return selected; }
    void SetSelectedResults(std::shared_ptr<Response> response) override
    {
        calls.Record("SetSelectedResults");
        selected = std::move(response);
    }
    Platform::Task<> InformAsViewed() override
    {
        calls.Record("InformAsViewed");
        return Platform::Task<>::CompletedTask();
    }
    void UpdateViewed() override
    {
        calls.Record("UpdateViewed");
        viewed.OnNext(Platform::Unit{});
    }
    Platform::Rx::Observable<Platform::Unit> Viewed() const override { return viewed.AsObservable(); }

    std::shared_ptr<Response> selected;
    Platform::Rx::Subject<Platform::Unit> viewed;
    CallLog calls;
};

} // namespace Support::Fakes
