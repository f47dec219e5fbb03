#pragma once

#include "Api/Cache/IRewardConverterService.h"
#include "Api/Levels/ILevelProgressionConfig.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/Levels/IProgressBarView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen
{

// The level progress bar: the profile's level, the closet value between that level's threshold
// and the next one's, and the next level's rewards (make-up and hair first). Redrawn on every
// closet-value change and every level-up; unlike the badge it keeps the profile's level until the
// level-up arrives. Main thread only.
class ProgressBarPresenter final : public ::Framework::Core::Presenters::BasePresenter<IProgressBarView>
{
public:
    using Inject = Platform::DI::Constructor<IProgressBarView*,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>,
                                             std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig>,
                                             std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService>>;

    ProgressBarPresenter(IProgressBarView* view, std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                         std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig> progressionConfig,
                         std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> rewardConverter);

    void OnStart() override;
    void OnDestroy() override {}

private:
    void UpdateView();

    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig> _progressionConfig;
    std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> _rewardConverter;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen
