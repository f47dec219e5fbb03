#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// One level of the streak row, shown with its number; pooled ("baseStreakPoint"). A claimed
// point plays its activation; an unclaimed one stands at the activation's start. Missing fields
// are skipped.
class StreakPoint : public Framework::Core::Views::BaseView,
                    public ApplicationLayer::ViewPool::IView<int>,
                    public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> transitionFromTween;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> activationTween;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> transitionToTween;
    Platform::Engine::Ref<Platform::Engine::Label> levelLabel;

    void Show(const int& level) override;
    virtual void MarkAsClaimed(bool collected);
    bool Claimed() const { return _claimed; }
    int Level() const { return _level; }

    Platform::Task<> RunTransitionToThis();
    Platform::Task<> RunTransitionFromThis();

private:
    bool _claimed = false;
    int _level = 0;
};

// A level of the streak row that carries a reward on a tilted card; pooled ("streakRewardPoint").
// A tap on its hint button raises `Clicked` with the point's claimed state.
class StreakRewardPoint : public StreakPoint
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> hintButton;
    Platform::Engine::Ref<Bank::RewardCard::BaseRewardCard> rewardCard;
    Platform::Engine::Ref<Platform::Engine::RectTransform> rewardContainer;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideRewardTween;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showRewardTween;

    Platform::Engine::UIEvent<bool>& Clicked() { return _clicked; }
    float Rotation() const { return _rotation; }
    void ApplyRotation(float degrees);
    void SetRewardModel(const Shared::Models::Rewards::Responses::RewardModel& reward);
    void HideReward();
    void ShowReward();

    void OnCreate() override;

protected:
    void OnDestroy() override;

private:
    Platform::Engine::UIEvent<bool> _clicked;
    Platform::Disposable _hintListener;
    float _rotation = 0.0f;
};

// A point picture with a number, for templates.
class StreakPointView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> pointImage;
    Platform::Engine::Ref<Platform::Engine::Label> streakNumber;

    void UpdateImage(const Platform::Engine::Sprite& sprite);
    void UpdateText(const std::string& text);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
