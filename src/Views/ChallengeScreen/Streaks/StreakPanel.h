#pragma once

#include "Api/Rewards/IStreaksService.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/ChallengeScreen/Streaks/RewardHint.h"
#include "Views/ChallengeScreen/Streaks/StreakPoints.h"

#include <map>
#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// What the streak dialog asks of its row of levels.
class IStreaksPanel
{
public:
    virtual ~IStreaksPanel() = default;

    virtual void MarkCurrentRewardAsClaimed(bool claimed) = 0;
    // Starts the scroll to the current level and returns at once.
    virtual void RunLevelTransition() = 0;
    virtual void RunLevelOpen() = 0;
    virtual void HideCurrentReward() = 0;
    virtual void ShowCurrentReward() = 0;
};

// A scrolling row of level points around the current streak level: up to `previewRewardsCount`
// levels before it (claimed) and that many minus one from it on; a level with a reward shows it
// on a card tilted one way and the other in turn. The points come from the "default" view pool
// and go back to it at every level change. Main thread only.
class StreakPanel : public Platform::Engine::Behaviour, public IStreaksPanel
{
public:
    static constexpr float DefaultAnimationOffset = 200.0f;

    int previewRewardsCount = 7;
    Platform::Engine::Ref<RewardHint> obtainedHint;
    Platform::Engine::Ref<RewardHint> futureHint;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> rewardsScrollRect;
    Platform::Engine::Ref<Platform::Engine::RectTransform> content;
    float levelTransitionDuration = 0.5f;
    float rewardRotation = 15.0f;
    Platform::Engine::Ref<Platform::Engine::RectTransform> parentRect;
    Platform::Engine::Ref<Platform::Engine::Graphic> blocker;

    void Construct(std::shared_ptr<Api::Rewards::IStreaksService> streaks,
                   std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools);
    using InjectMethod = Platform::DI::Method<&StreakPanel::Construct>;

    void MarkCurrentRewardAsClaimed(bool claimed) override;
    void RunLevelTransition() override;
    void RunLevelOpen() override;
    void HideCurrentReward() override;
    void ShowCurrentReward() override;

    void UpdateLevel(int level);
    float GetRewardRotation(int level) const;
    void ShowHint(bool claimed);
    void ScrollToLevel(int level, float duration);
    // The blocker catches taps exactly when `interactable` is false.
    void SetInteraction(bool interactable);

    int CurrentLevel() const { return _currentLevel; }
    int MinLevelLimit() const;
    int MaxLevelLimit() const;
    // The point shown for a level, or null.
    StreakPoint* PointAt(int level) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    float BasePadding() const;
    float ActualPadding() const;
    void ApplyPadding();
    void ClearPoints();
    StreakRewardPoint* CurrentRewardPoint() const;
    static Platform::Task<> Transition(Platform::Engine::Ref<StreakPanel> self);
    static Platform::Task<> Relayout(Platform::Engine::Ref<StreakPanel> self);

    std::shared_ptr<Api::Rewards::IStreaksService> _streaks;
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    std::map<int, Platform::Engine::Ref<StreakPoint>> _points;
    std::map<int, Platform::Disposable> _hintListeners;
    int _currentLevel = 0;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
