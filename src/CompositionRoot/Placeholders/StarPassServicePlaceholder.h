/*
 * Answers season pass calls from a list of seasons that `Initialize` copies out of the start-up
 * reply. `CurrentSeasonModel` searches that list against the server time at each call, so the
 * answer can change as time passes without a new reply. Until `Initialize` has run the list is
 * empty and there is no current season. The other methods give fixed answers, and each method
 * passes its own name to `Called`.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the season pass until it is built: last of the start-up reply's listeners. Of the
// reply's seasons it keeps the one running on the server clock (its start at or before now, its
// end after, compared as instants) as the current season; none without the reply's data. No
// reward is ever unclaimed.
class StarPassServicePlaceholder final : public Placeholder,
    public ApplicationLayer::StarPass::IStarPassService,
    public ApplicationLayer::API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::StarPass::IStarPassService, ApplicationLayer::API::IInitializeResponseListener>;

    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Logger::ILoggerProvider>,
                                             std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync>>;

    StarPassServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider,
                               std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> timeSync)
        : Placeholder("IStarPassService", std::move(loggerProvider)), _timeSync(std::move(timeSync))
    {
    }

    std::shared_ptr<const std::map<int, Shared::Models::Rewards::Responses::StarPassSeasonLevelModel>>
    LevelsMap() const override
    {
        Called("LevelsMap");
        // An empty map rather than null, so a caller can loop over the levels or look one up
        // without a null check.
        return std::make_shared<const std::map<int, Shared::Models::Rewards::Responses::StarPassSeasonLevelModel>>();
    }
    // The result shares ownership of the season, so a caller may hold it after a later
    // `Initialize` has cleared the list.
    std::shared_ptr<const Shared::Models::Rewards::Responses::StarPassSeasonModel> CurrentSeasonModel() const override
    {
        Called("CurrentSeasonModel");
        // Read once before the loop, so that every season is compared with the same instant.
        const Platform::DateTimeOffset now(_timeSync->TimeUtcNow());
        // Where seasons overlap, the first in the reply's order wins. With one season from 10:00
        // to 12:00 and the next from 12:00, a call at exactly 12:00 fails `now < To` for the first
        // and returns the second.
        for (const auto& season : _seasons)
            if (season->From <= now && now < season->To)
                return season;
        return nullptr;
    }
    // The argument is ignored: the seasons held here come from `Initialize` alone.
    void SetSeasonsData(const Platform::Nullable<Shared::Models::Rewards::Responses::StarPassDataModel>&) override
    {
        Called("SetSeasonsData");
    }
    Platform::Task<> FocusChanged(bool) override
    {
        Called("FocusChanged");
        // Already completed, so a caller awaiting it has nothing to wait for.
        return Platform::Task<>::CompletedTask();
    }
    void AddStars(float) override { Called("AddStars"); }
    Platform::Rx::Observable<ApplicationLayer::StarPass::StarsChange> StarsChanged() const override
    {
        Called("StarsChanged");
        return _starsChanged.AsObservable();
    }
    bool HasUnclaimedRewards() const override
    {
        Called("HasUnclaimedRewards");
        return false;
    }
    Platform::Rx::Observable<Platform::Unit> RewardsUpdated() const override
    {
        Called("RewardsUpdated");
        return _rewardsUpdated.AsObservable();
    }
    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override
    {
        Called("Initialize");
        // Cleared before the checks, so a second reply replaces the seasons instead of adding to
        // them, and a reply without data leaves none.
        _seasons.clear();
        // The data is tested before its `Seasons` pointer is reached through it; swapping the two
        // tests would read through a null.
        if (!response.StarPassData.IsNull() && response.StarPassData->Seasons)
            for (const auto& season : *response.StarPassData->Seasons)
                _seasons.push_back(std::make_shared<const Shared::Models::Rewards::Responses::StarPassSeasonModel>(season));
    }

private:
    // Must not be null: `CurrentSeasonModel` uses it without a check.
    std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::vector<std::shared_ptr<const Shared::Models::Rewards::Responses::StarPassSeasonModel>> _seasons;
    // `AddStars` does not raise it, so subscribers hear of no change.
    Platform::Rx::Subject<ApplicationLayer::StarPass::StarsChange> _starsChanged;
    // Never raised: nothing is ever unclaimed here.
    Platform::Rx::Subject<Platform::Unit> _rewardsUpdated;
};

} // namespace Drapo::CompositionRoot::Placeholders
