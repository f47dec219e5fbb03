#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Cache/IRewardConverterService.h"
#include "Api/Levels/ILevelProgressionConfig.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Levels/ILevelThresholdDialog.h"

#include <memory>

namespace Drapo::PresentationLayer::Levels
{

// Fills the threshold dialog when it starts: the player's level, then one slot per level ahead
// (its closet-value range, the player's value and the level's rewards, make-up and hair first)
// while the level table has rewards for it, the other slots hidden; at the top of the table the
// closet value alone. Then the opening is tracked. Made at every show of the dialog. Main thread
// only.
class LevelThresholdDialogPresenter final : public ::Framework::Core::Presenters::BasePresenter<ILevelThresholdDialog>
{
public:
    using Inject = Platform::DI::Constructor<ILevelThresholdDialog*, std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>,
                                             std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService>>;

    LevelThresholdDialogPresenter(ILevelThresholdDialog* view,
                                  std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                                  std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig> progressionConfig,
                                  std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                                  std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> rewardConverter);

    void OnStart() override;
    void OnDestroy() override {}

private:
    void ShowThresholds();

    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig> _progressionConfig;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> _rewardConverter;
};

} // namespace Drapo::PresentationLayer::Levels
