/*
 * Turns the closet value into a level and a whole percentage for the badge. OnStart draws once
 * from the profile's own level, while later changes go through UpdateClosetValue, which looks the
 * level up by value; both share CalculateProgress.
 */
#include "Presenters/ChallengeScreen/Levels/LevelCounterPresenter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen
{

LevelCounterPresenter::LevelCounterPresenter(
    ILevelCounterView* view, std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile> userProfile,
    std::shared_ptr<::Drapo::ApplicationLayer::Levels::ILevelProgressionConfig> levelProgressionConfig)
    : BasePresenter(view), _userProfile(std::move(userProfile)),
      _levelProgressionConfig(std::move(levelProgressionConfig))
{
}

void LevelCounterPresenter::OnStart()
{
    _userProfile->CurrentClosetValueChanged()
        .Subscribe([this](const ::Drapo::ApplicationLayer::UserServices::ClosetValueChange& change)
                   { UpdateClosetValue(change.Current); })
        .AddTo(*this);
    const int level = _userProfile->Level();
    View->UpdateLevelProgress(level, CalculateProgress(_userProfile->ClosetValue(), level, level + 1));
}

void LevelCounterPresenter::UpdateClosetValue(int newPoints)
{
    const int level = _levelProgressionConfig->FindLevel(newPoints);
    View->UpdateLevelProgress(level, CalculateProgress(newPoints, level, level + 1));
}

float LevelCounterPresenter::CalculateProgress(int currentProgress, int previousLevel, int nextLevel) const
{
    // Widened before the arithmetic: 30,000,000 points times 100 is 3,000,000,000, beyond a 32-bit
    // int.
    const std::int64_t low = _levelProgressionConfig->GetNeededValuePerLevel(previousLevel);
    const std::int64_t high = _levelProgressionConfig->GetNeededValuePerLevel(nextLevel);
    // Equal thresholds would make the division below divide by zero.
    if (high == low)
        return 0.0f;
    // Integer division truncates toward zero, as the badge's whole percentage wants.
    const std::int64_t percent = (static_cast<std::int64_t>(currentProgress) - low) * 100 / (high - low);
    // With thresholds 200 and 500, a value of 299 gives 9900 / 300 = 33, 800 gives 200 and is cut
    // to 100, and 150 gives -16 and is raised to 0.
    return static_cast<float>(std::clamp<std::int64_t>(percent, 0, 100));
}

} // namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen
