/*
 * Lays a result dialog's gifts out in two columns, reveals them in step with the star bar and
 * flies them to their collect points. `Construct` must come first, since without a pool
 * `Initialize` does nothing. `Initialize` puts each view in `_active`, which drives the reveal and
 * the release, and in either `_currencies` or `_presents`, which drive the two collects. The
 * waiting steps are static coroutines that hold `Ref`s or copies, because the grid, the bar or a
 * view may go while they are suspended.
 */
#include "Views/Gifts/Dialogs/ChallengeGiftsGridView.h"

#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tasks/Waits.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using namespace Platform::Engine;
using ::Drapo::Api::Rewards::GiftRotationSide;
using ::Drapo::Api::Rewards::GiftViewModel;

// Turn and slide run side by side, and the task ends with the longer one. Without rotation a
// completed task takes the turn's place.
Platform::Task<> ChallengeGiftView::Animate(int xDirection)
{
    Transform& transform = GetTransform();
    Platform::Task<> rotation = Platform::Task<>::CompletedTask();
    if (animateRotation)
    {
        transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        rotation = TransformTweens::LocalRotate(transform, GetRotation(true, 0.0f), RotationSeconds).AwaitEnd();
    }
    Platform::Task<> slide = SlideIn(xDirection).AwaitEnd();
    return Platform::WhenAll(std::move(rotation), std::move(slide));
}

// The turn takes 0.8 s and the move 0.5 s, so waiting for all the motions lasts as long as the
// turn when `animateRotation` is set.
std::vector<Platform::Task<>> ChallengeGiftView::HideAnimation(Vector3 position)
{
    std::vector<Platform::Task<>> motions;
    Transform& transform = GetTransform();
    if (animateRotation)
        motions.push_back(
            TransformTweens::LocalRotate(transform, GetRotation(false, HideAngle), HideRotationSeconds).AwaitEnd());
    motions.push_back(TransformTweens::Move(transform, position, HideMoveSeconds).SetEase(easingCurve).AwaitEnd());
    return motions;
}

Vector3 ChallengeGiftView::GetRotation(bool useRandom, float value) const
{
    const float angle = useRandom ? Random::Range(randomFromAngleZ, randomToAngleZ) : value;
    return {0.0f, 0.0f, angle * static_cast<float>(CurrentViewModel().GiftRotationSide)};
}

// When thresholds are off, the base method is not called and the stars' object is switched off
// instead.
void ChallengeGiftView::ShowStarsThreshold(const GiftViewModel& model, const Vector3& localRotation)
{
    if (isShowStarsThreshold)
    {
        GiftView::ShowStarsThreshold(model, localRotation);
        return;
    }
    if (auto* stars = starsThresholdView.Get())
        stars->GetGameObject().SetActive(false);
}

void ChallengeGiftsGridView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService)
{
    _poolService = std::move(poolService);
    _pool = &_poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
}

Transform* ChallengeGiftsGridView::Parent() { return parent ? parent.Get() : &GetTransform(); }

void ChallengeGiftsGridView::Initialize(const std::optional<std::vector<GiftViewModel>>& giftModels)
{
    if (!giftModels || _pool == nullptr)
        return;
    // Sorting a copy leaves the caller's models alone, also when the rotation side is written
    // below.
    std::vector<GiftViewModel> sorted = *giftModels;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GiftViewModel& a, const GiftViewModel& b) { return a.Stars < b.Stars; });
    const float order = static_cast<float>(horizontalOrder);
    const bool single = sorted.size() == 1;
    for (std::size_t index = 0; index < sorted.size(); ++index)
    {
        GiftViewModel& model = sorted[index];
        const bool even = index % 2 == 0;
        const bool left = (horizontalOrder == HorizontalOrder::FirstLeft) == even;
        // The side has to be in the model before `Show` below passes it to the view.
        model.GiftRotationSide = left ? GiftRotationSide::Left : GiftRotationSide::Right;
        auto& view = ViewPool::PoolExtensions::Show<ChallengeGiftView>(*_pool, model, Parent());
        _active.emplace_back(view);
        (model.Reward.Currency ? _currencies : _presents).emplace_back(view);
        view.GetGameObject().SetActive(false);
        // With the default offsets and `FirstLeft` (-1), gifts 0 to 3 land at (-200, 0), (200,
        // -40), (-200, -330) and (200, -370). A single gift is centred at x = 0.
        const float x = even ? (single ? 0.0f : offsetX * order) : offsetX * -order;
        const float y = offsetBetweenRows * static_cast<float>(index / 2) + (even ? 0.0f : offsetBetweenItemsInRow);
        view.GetTransform().SetLocalPosition({x, y, 0.0f});
    }
}

Platform::Task<> ChallengeGiftsGridView::Show(float maxStars, float speed, ProgressSlider* progressSlider,
                                              std::function<void()> completed)
{
    return Reveal(Ref<ChallengeGiftsGridView>(this), maxStars, speed, Ref<ProgressSlider>(progressSlider),
                  std::move(completed));
}

Platform::Task<> ChallengeGiftsGridView::Reveal(Ref<ChallengeGiftsGridView> self, float maxStars, float speed,
                                                Ref<ProgressSlider> progressSlider, std::function<void()> completed)
{
    float last = 0.0f;
    // A copy, because `_active` may be cleared while the loop is suspended.
    const std::vector<Ref<ChallengeGiftView>> views = self->_active;
    for (std::size_t index = 0; index < views.size(); ++index)
    {
        auto* view = views[index].Get();
        if (view == nullptr)
            continue;
        const float stars = static_cast<float>(view->CurrentViewModel().Stars);
        const float previous = last;
        const int direction = static_cast<int>(self->horizontalOrder) * (index % 2 == 0 ? 1 : -1);
        // Time follows the distance in stars: thresholds 2 and 5 at speed 1 take 2 s and 3 s, and
        // `maxStars` 6 adds a last 1 s after the loop. `speed` must not be zero.
        if (auto* bar = progressSlider.Get())
            co_await bar->Play((stars - previous) / speed, stars);
        // If the grid has gone, the reveal stops here and `completed` is not called.
        if (!self)
            co_return;
        if (auto* live = views[index].Get())
            co_await ShowItem(*live, direction);
        if (!self)
            co_return;
        last = stars;
    }
    if (last != maxStars)
        if (auto* bar = progressSlider.Get())
            co_await bar->Play((maxStars - last) / speed, maxStars);
    if (completed)
        completed();
}

Platform::Task<> ChallengeGiftsGridView::ShowItem(ChallengeGiftView& view, int order)
{
    view.GetGameObject().SetActive(true);
    return view.Animate(order);
}

// Takes the views by value, so the grid may empty its lists during the flight. The gap follows
// each entry, the last one and gone views included: three entries wait 300 ms in all before the
// final wait.
Platform::Task<> ChallengeGiftsGridView::HideItems(std::vector<Ref<ChallengeGiftView>> views, Vector3 position)
{
    std::vector<Platform::Task<>> motions;
    for (auto& view : views)
    {
        if (auto* live = view.Get())
            for (auto& motion : live->HideAnimation(position))
                motions.push_back(std::move(motion));
        co_await Platform::Delay(CollectGapMilliseconds);
    }
    co_await Platform::WhenAll(std::move(motions));
}

Platform::Task<> ChallengeGiftsGridView::CollectCurrency()
{
    // The target is read once, before the first flight. Without a hide point the gifts fly to the
    // grid itself.
    const Vector3 at = currencyHidePoint ? currencyHidePoint->Position() : GetTransform().Position();
    return HideItems(_currencies, at);
}

Platform::Task<> ChallengeGiftsGridView::CollectPresents()
{
    const Vector3 at = presentsHidePoint ? presentsHidePoint->Position() : GetTransform().Position();
    return HideItems(_presents, at);
}

void ChallengeGiftsGridView::ResetCollections()
{
    // `_active` alone is walked, since the other two lists hold the same views and each must be
    // released once.
    if (_pool != nullptr)
        for (auto& view : _active)
            if (auto* live = view.Get())
                _pool->Release(*live);
    _active.clear();
    _currencies.clear();
    _presents.clear();
}

void ChallengeGiftsGridView::OnDestroy()
{
    // The views go with the grid's objects.
    _active.clear();
    _currencies.clear();
    _presents.clear();
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
