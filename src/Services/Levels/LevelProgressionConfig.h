#pragma once

// Services/Levels: the player's level, which follows from the closet value through the server's
// level table (LevelProgressionConfig), the queue of reached levels shown one at a time
// (LevelUpService) and the small commands around them. Level-ups come only from the server's
// event deltas: SyncCommand → IUserProfile::IncreaseLevel → LevelChanged → AddNewLevel, so the
// profile already holds the new level when it is queued. Main thread only.

#include "Api/Cache/ICachedData.h"
#include "Api/Levels/ILevelProgressionConfig.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Levels
{

// Holds nothing of its own: every call reads the cached level set.
class LevelProgressionConfig final : public ILevelProgressionConfig
{
public:
    using Interfaces = Platform::DI::Interfaces<ILevelProgressionConfig>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Cache::ILevelsData>>;

    explicit LevelProgressionConfig(std::shared_ptr<Cache::ILevelsData> levelsData);

    int TotalLevels() const override;
    int GetNeededValuePerLevel(int level) const override;
    Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::RewardModel>>
    GetRewards(int level) const override;
    int FindLevel(int closetValue) const override;

private:
    std::shared_ptr<Cache::ILevelsData> _levelsData;
};

} // namespace Drapo::ApplicationLayer::Levels
