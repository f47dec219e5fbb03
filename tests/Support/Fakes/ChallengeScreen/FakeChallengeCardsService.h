#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Platform/Rx/BehaviorSubject.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Support::Fakes
{

// The challenge lists as a test sets them: each replays null until the test emits one on its
// subject (`open`, `upcoming`, `completed`, or `Open` with the ids of open challenges). The
// edits change no list; reloads and pages complete at once unless `onFetch` or
// `onFetchMoreCompletedLooks` hands a task. Every call is logged, a challenge by its id.
class FakeChallengeCardsService
    : public Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService
{
public:
    using ChallengeModel = Drapo::Shared::Models::Rewards::Responses::ChallengeModel;

    Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> OpenChallenges() const override
    {
        calls.Record("OpenChallenges");
        return open.AsObservable();
    }
    Platform::Rx::Observable<std::shared_ptr<const CompletedList>> CompletedChallenges() const override
    {
        calls.Record("CompletedChallenges");
        return completed.AsObservable();
    }
    Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> UpcomingChallenges() const override
    {
        calls.Record("UpcomingChallenges");
        return upcoming.AsObservable();
    }
    Platform::Task<> Fetch() override
    {
        calls.Record("Fetch");
        return onFetch ? onFetch() : Platform::Task<>::CompletedTask();
    }
    void RemoveReadyUpcomingChallenge(std::shared_ptr<const ChallengeModel> challenge) override
    {
        calls.Record("RemoveReadyUpcomingChallenge", IdOf(challenge));
    }
    void RemoveFinishedChallenge(std::shared_ptr<const ChallengeModel> challenge) override
    {
        calls.Record("RemoveFinishedChallenge", IdOf(challenge));
    }
    Platform::Task<> FetchMoreCompletedLooks() override
    {
        calls.Record("FetchMoreCompletedLooks");
        return onFetchMoreCompletedLooks ? onFetchMoreCompletedLooks() : Platform::Task<>::CompletedTask();
    }

    // Emits open challenges of these ids (nothing else set).
    void Open(const std::vector<int>& ids)
    {
        auto list = std::make_shared<ChallengeList>();
        for (int id : ids)
        {
            auto challenge = std::make_shared<ChallengeModel>();
            challenge->Id = id;
            list->push_back(challenge);
        }
        open.OnNext(list);
    }

    static std::optional<int> IdOf(const std::shared_ptr<const ChallengeModel>& challenge)
    {
        return challenge ? std::optional<int>(challenge->Id) : std::nullopt;
    }

    Platform::Rx::BehaviorSubject<std::shared_ptr<const ChallengeList>> open{nullptr};
    Platform::Rx::BehaviorSubject<std::shared_ptr<const ChallengeList>> upcoming{nullptr};
    Platform::Rx::BehaviorSubject<std::shared_ptr<const CompletedList>> completed{nullptr};
    std::function<Platform::Task<>()> onFetch;
    std::function<Platform::Task<>()> onFetchMoreCompletedLooks;
    mutable CallLog calls;
};

} // namespace Support::Fakes
