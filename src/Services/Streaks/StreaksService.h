#pragma once

#include "Api/Initialization/IInitializeResponseListener.h"
#include "Api/Rewards/IRepairStreakService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Drapo/Shared/Models/Rewards/Responses/StreakRewardModel.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Services/Streaks/StreakRemotesService.h"

#include <map>
#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::Streaks
{

// The player's streak and the streak reward table, both from the start-up reply, the streak
// replaced after every look submission. The broken flag is the device's stored "StreakIsBroken"
// (an integer, absent counting as 1). A repeated reward id keeps its first reward, with a
// warning. The coming rewards stop a group where the table can supply nothing further: one period
// of the repeating rewards above the highest rewarded level (or above the group's last reward,
// when that is higher) without what the group still needs. Main thread only.
class StreaksService final : public Api::Rewards::IStreaksService,
                             public Api::Rewards::IRepairStreakService,
                             public API::IInitializeResponseListener
{
public:
    static constexpr const char* LogTag = "StreaksService";
    static constexpr const char* BrokenStatusKey = "StreakIsBroken";

    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IStreaksService, Api::Rewards::IRepairStreakService,
                                                API::IInitializeResponseListener>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<IStreakRemotesService>, std::shared_ptr<Platform::ILogger>>;

    StreaksService(std::shared_ptr<IStreakRemotesService> remotes, std::shared_ptr<Platform::ILogger> logger);

    std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> LocalUserStreak() const override
    {
        return _localUserStreak;
    }
    bool CachedBrokenStatus() const override;
    bool CurrentStreakTimedOut() const override;
    std::optional<Platform::TimeSpan> CurrentStreakTimeLeft() const override;
    Platform::Rx::Observable<Platform::Unit> OnStreaksUpdated() const override { return _updated.AsObservable(); }
    void CacheBrokenStatus() override;
    void UpdateLocalStreak(std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> streak) override;
    std::shared_ptr<const Shared::Models::Rewards::Responses::RewardModel> GetRewardForLevel(int level) const override;

    std::vector<Api::Rewards::StreakFutureRewardModel> GetFutureRewards(int level) const override;

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override;

private:
    using StreakReward = Shared::Models::Rewards::Responses::StreakRewardModel;

    // The rule that gives the level its reward (as StreakRewardModel::GetStreakReward picks it),
    // or null.
    const StreakReward* Pick(int level) const;

    std::shared_ptr<IStreakRemotesService> _remotes;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> _localUserStreak;
    // Ordered by level (stable); `_byId` points into it, ordered by id (stable).
    std::vector<StreakReward> _rewards;
    std::vector<const StreakReward*> _byId;
    std::map<int, std::shared_ptr<const Shared::Models::Rewards::Responses::RewardModel>> _rewardsById;
    // The highest rewarded level and the period of the repeating rewards (0: none repeats).
    int _highestLevel = 0;
    int64_t _period = 0;
    Platform::Rx::Subject<Platform::Unit> _updated;
};

} // namespace Drapo::ApplicationLayer::Streaks
