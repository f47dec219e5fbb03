#pragma once

#include "Api/Levels/ILevelProgressionConfig.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/Levels/ILevelCounterView.h"

#include <memory>

namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen
{

// The level badge: the level and the share of the way from its threshold to the next one. It
// follows the closet value at once, taking the level the value reaches from the level table
// rather than waiting for the profile's level-up. Main thread only.
class LevelCounterPresenter final : public ::Framework::Core::Presenters::BasePresenter<ILevelCounterView>
{
public:
    using Inject = Platform::DI::Constructor<ILevelCounterView*,
                                             std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile>,
                                             std::shared_ptr<::Drapo::ApplicationLayer::Levels::ILevelProgressionConfig>>;

    LevelCounterPresenter(ILevelCounterView* view,
                          std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile> userProfile,
                          std::shared_ptr<::Drapo::ApplicationLayer::Levels::ILevelProgressionConfig> levelProgressionConfig);

    void OnStart() override;
    void OnDestroy() override {}

    // The whole percentage of the way from `previousLevel`'s threshold to `nextLevel`'s, truncated
    // toward zero and kept within 0..100; 0 when the two thresholds are equal. Computed in 64 bits,
    // so thresholds up to the largest 32-bit integer cannot overflow it.
    float CalculateProgress(int currentProgress, int previousLevel, int nextLevel) const;

private:
    void UpdateClosetValue(int newPoints);

    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<::Drapo::ApplicationLayer::Levels::ILevelProgressionConfig> _levelProgressionConfig;
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen
