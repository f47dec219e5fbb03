/*
 * Draws a row of pooled level points around the current level and scrolls it. UpdateLevel sets the
 * current level and rebuilds the points, and the other methods look them up by level, so they do
 * nothing or return defaults until it has run. Scroll positions depend on laid-out coordinates,
 * which is why layout is rebuilt or a frame awaited before they are read.
 */
#include "Views/ChallengeScreen/Streaks/StreakPanel.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Tasks/Waits.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

using Platform::Engine::Ref;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

void StreakPanel::Construct(std::shared_ptr<Api::Rewards::IStreaksService> streaks,
                            std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools)
{
    _streaks = std::move(streaks);
    // Only a plain pointer to the pool is kept, not the service, so the service must outlive the
    // panel. Without a pool UpdateLevel creates no points.
    _pool = pools ? &pools->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId) : nullptr;
}

// First level of the row, never below 1: with a preview count of 2, level 5 gives 3 and level 1
// gives 1. The inner max keeps the upper bound from falling below the lower one, which std::clamp
// requires.
int StreakPanel::MinLevelLimit() const
{
    return std::clamp(_currentLevel - previewRewardsCount, 1, std::max(1, _currentLevel + previewRewardsCount));
}

// Upper end of the row, which UpdateLevel excludes: level 5 with a preview count of 2 gives 7, so
// the row holds levels 3 to 6.
int StreakPanel::MaxLevelLimit() const
{
    return std::max(_currentLevel, _currentLevel + previewRewardsCount);
}

StreakPoint* StreakPanel::PointAt(int level) const
{
    auto found = _points.find(level);
    return found == _points.end() ? nullptr : found->second.Get();
}

StreakRewardPoint* StreakPanel::CurrentRewardPoint() const
{
    // The cast gives null both when the level has no point and when its point is a plain one
    // without a reward.
    return dynamic_cast<StreakRewardPoint*>(PointAt(_currentLevel));
}

float StreakPanel::BasePadding() const
{
    const auto* rect = parentRect.Get();
    return rect ? rect->Rect().width * 0.5f : 0.0f;
}

// Left inset that lets a point near the start of the row sit in the middle. With a parent 600 wide
// the base is 300: a point at x 100 needs 200, and one at x 450 needs 0 because scrolling can
// centre it. The point's x is valid only after layout.
float StreakPanel::ActualPadding() const
{
    const float base = BasePadding();
    const StreakPoint* point = PointAt(_currentLevel);
    const float x = point ? point->GetGameObject().GetTransform().LocalPosition().x : 0.0f;
    return std::clamp(base - x, 0.0f, std::max(0.0f, base));
}

void StreakPanel::ApplyPadding()
{
    auto* scroll = rewardsScrollRect.Get();
    if (!scroll)
        return;
    auto& rect = static_cast<RectTransform&>(scroll->GetGameObject().GetTransform());
    rect.SetOffsetMin({ActualPadding(), rect.OffsetMin().y});
}

void StreakPanel::ClearPoints()
{
    // Listeners go before the points return to the pool, since a point reused elsewhere would
    // otherwise still open this panel's hints.
    for (auto& [level, listener] : _hintListeners)
        listener.Dispose();
    _hintListeners.clear();
    for (auto& [level, ref] : _points)
    {
        StreakPoint* point = ref.Get();
        if (!point || !_pool)
            continue;
        // A point is released under the same type it was taken with, so the more derived type is
        // tested first.
        if (auto* reward = dynamic_cast<StreakRewardPoint*>(point))
            _pool->Release<StreakRewardPoint>(*reward);
        else
            _pool->Release<StreakPoint>(*point);
    }
    _points.clear();
}

void StreakPanel::UpdateLevel(int level)
{
    // Raises the level to at least 1: with a preview count of 2, level 0 becomes 1 while level 5
    // stays 5.
    _currentLevel = std::max(level, std::clamp(level - previewRewardsCount, 1, std::max(1, level + previewRewardsCount)));
    if (auto* hint = obtainedHint.Get())
        hint->Hide();
    if (auto* hint = futureHint.Get())
        hint->Hide();
    ClearPoints();
    auto* container = content.Get();
    if (!_pool || !container)
        return;
    const int first = MinLevelLimit();
    int rewardPoints = 0;
    for (int k = first; k < MaxLevelLimit(); ++k)
    {
        auto reward = _streaks ? _streaks->GetRewardForLevel(k) : nullptr;
        StreakPoint* point = nullptr;
        if (reward)
        {
            auto& rewardPoint = _pool->Get<StreakRewardPoint>(container);
            rewardPoint.Show(k);
            rewardPoint.SetRewardModel(*reward);
            _hintListeners[k] = rewardPoint.Clicked().AddListener([this](bool claimed) { ShowHint(claimed); });
            // The tilt alternates over reward points, not levels: rewards on levels 3 and 6 get
            // the positive and the negative angle, however many plain points lie between.
            rewardPoint.ApplyRotation(rewardPoints++ % 2 == 0 ? rewardRotation : -rewardRotation);
            point = &rewardPoint;
        }
        else
        {
            auto& plain = _pool->Get<StreakPoint>(container);
            plain.Show(k);
            point = &plain;
        }
        _points[k] = Ref<StreakPoint>(point);
        // Levels below the current one count as claimed; the current one starts unclaimed until
        // MarkCurrentRewardAsClaimed changes it.
        point->MarkAsClaimed(k < _currentLevel);
        // The place is set explicitly, so the order does not depend on where the pool puts the
        // object: in a row starting at level 3, level 5 gets index 2.
        point->GetGameObject().GetTransform().SetSiblingIndex(k - first);
    }
    // The layout must be rebuilt at once, because the padding reads the current point's position.
    Platform::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    ApplyPadding();
}

float StreakPanel::GetRewardRotation(int level) const
{
    const auto* point = dynamic_cast<const StreakRewardPoint*>(PointAt(level));
    return point ? point->Rotation() : 0.0f;
}

void StreakPanel::ShowHint(bool claimed)
{
    if (auto* hint = (claimed ? obtainedHint : futureHint).Get())
        hint->Show();
}

void StreakPanel::SetInteraction(bool interactable)
{
    // The blocker lies in reverse to the flag: it catches taps when interaction is off.
    if (auto* graphic = blocker.Get())
        graphic->SetRaycastTarget(!interactable);
}

void StreakPanel::MarkCurrentRewardAsClaimed(bool claimed)
{
    if (auto* point = PointAt(_currentLevel))
        point->MarkAsClaimed(claimed);
}

void StreakPanel::HideCurrentReward()
{
    if (auto* point = CurrentRewardPoint())
        point->HideReward();
}

void StreakPanel::ShowCurrentReward()
{
    if (auto* point = CurrentRewardPoint())
        point->ShowReward();
}

void StreakPanel::RunLevelOpen()
{
    if (auto* point = PointAt(_currentLevel))
        point->RunTransitionToThis().Forget();
}

void StreakPanel::RunLevelTransition()
{
    Transition(Ref<StreakPanel>(this)).Forget();
}

Platform::Task<> StreakPanel::Transition(Ref<StreakPanel> self)
{
    const Platform::CancellationToken destroyed = self->DestroyCancellationToken();
    // Waiting a frame gives the layout time to place the points before their positions are read.
    co_await Platform::NextFrame(destroyed);
    if (!self)
        co_return;
    // The row jumps to the previous level and then glides to the current one. At level 1 the jump
    // asks for level 0, which ScrollToLevel handles as the first point with an extra shift.
    self->ScrollToLevel(self->_currentLevel - 1, 0.0f);
    self->ScrollToLevel(self->_currentLevel, self->levelTransitionDuration);
    if (auto* point = self->PointAt(self->_currentLevel))
    {
        Platform::Task<> opened = point->RunTransitionToThis();
        co_await opened;
    }
}

void StreakPanel::ScrollToLevel(int level, float duration)
{
    auto* scroll = rewardsScrollRect.Get();
    auto* container = content.Get();
    const StreakPoint* point = PointAt(std::max(level, 1));
    if (!scroll || !container || !point)
        return;
    const auto& view = scroll->GetGameObject().GetTransform();
    // Both positions are taken in the scroll view's space and only their difference counts, so the
    // target does not depend on how far the content is already scrolled.
    const Vector3 contentAt = view.InverseTransformPoint(container->Position());
    const Vector3 pointAt = view.InverseTransformPoint(point->GetGameObject().GetTransform().Position());
    float offset = BasePadding() - ActualPadding();
    if (level < 1)
        offset -= DefaultAnimationOffset;
    // With a base of 300 and the content at 0, a point at 450 has padding 0 and gives 0 - 450 +
    // 300 = -150. A point at 100 has padding 200 and gives 0 - 100 + 100 = 0, since the inset
    // already centres it.
    const Vector2 target{contentAt.x - pointAt.x + offset, contentAt.y - pointAt.y};
    // A running scroll would keep overwriting the position; it is found by the container, which
    // SetTarget names below.
    Platform::Engine::Tweens::Kill(container);
    if (duration <= 0.0f)
    {
        container->SetAnchoredPosition(target);
        return;
    }
    // Elastic movement would pull against a target beyond the content's edge, so it is lifted
    // until the tween completes.
    scroll->SetMovementType(Platform::Engine::ScrollRect::MovementType::Unrestricted);
    Ref<RectTransform> moved(*container);
    Ref<Platform::Engine::ScrollRect> scrolled(*scroll);
    Platform::Engine::Tweens::To<Vector2>(
        [moved] { return moved ? moved->AnchoredPosition() : Vector2{}; },
        [moved](Vector2 value)
        {
            if (auto* live = moved.Get())
                live->SetAnchoredPosition(value);
        },
        target, duration)
        .SetEase(Platform::Engine::Ease::InOutCubic)
        .SetTarget(container)
        .OnComplete(
            [scrolled]
            {
                if (auto* live = scrolled.Get())
                {
                    // Velocity left from the scroll would carry the content past the target.
                    live->SetVelocity({});
                    live->SetMovementType(Platform::Engine::ScrollRect::MovementType::Elastic);
                }
            });
}

void StreakPanel::OnEnable()
{
    // With no points yet there is nothing to lay out; UpdateLevel does its own layout when it
    // creates them.
    if (!_points.empty())
        Relayout(Ref<StreakPanel>(this)).Forget();
}

Platform::Task<> StreakPanel::Relayout(Ref<StreakPanel> self)
{
    if (auto* container = self->content.Get())
        Platform::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    const Platform::CancellationToken destroyed = self->DestroyCancellationToken();
    co_await Platform::NextFrame(destroyed);
    // The padding waits for the next frame, when the panel may already be gone.
    if (self)
        self->ApplyPadding();
}

void StreakPanel::OnDestroy()
{
    // The listeners hold this panel's address and must not outlive it.
    for (auto& [level, listener] : _hintListeners)
        listener.Dispose();
    _hintListeners.clear();
    _points.clear();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
