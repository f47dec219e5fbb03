/*
 * Lays gifts out as pooled cards on a grid and later flies them off. `Show` prepares the list,
 * empties the grid and starts the `SpawnRewards` coroutine, which works out the places up front
 * and calls `Place` for one gift after another. `Place` records the views in `_active`, which
 * `CollectRewards` and `Clear` walk. The token from `_appearance` ties a running coroutine to its
 * own show, and `_collectEnabled` turns true only when that coroutine reaches its end. `Construct`
 * has to come before a `Show` with gifts, as `Place` draws from `_pool`.
 */
#include "Views/Gifts/GiftsGridView.h"

#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/Waits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Drapo::PresentationLayer::Views::Gifts
{

using namespace Platform::Engine;
using ::Drapo::Api::Rewards::GiftRotationSide;
using ::Drapo::Api::Rewards::GiftViewModel;
using Common::Tweeners::TransformData;
using Framework::Timers::GiftGridParameters;
using Framework::Timers::HorizontalOrder;

namespace
{

constexpr const char* LogTag = "GiftsGridView";

float Normalized(float degrees)
{
    float angle = std::fmod(degrees, 360.0f);
    // `fmod` keeps the sign of its input, so -15 comes out as -15 and is lifted to 345, while 375
    // is already 15.
    if (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

Vector3 Normalized(Vector3 angles)
{
    return {Normalized(angles.x), Normalized(angles.y), Normalized(angles.z)};
}

} // namespace

void GiftsGridView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                              std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                              std::shared_ptr<Platform::ILogger> logger)
{
    _poolService = std::move(poolService);
    // Reached through the member, since the argument was moved from on the line before.
    _pool = &_poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    _cacheService = std::move(cacheService);
    _logger = std::move(logger);
}

// The flags are read again for each gift, so a change during a running show applies to the gifts
// still to come.
GiftsGridView& GiftsGridView::ShowAnimations(bool showAnimations, bool useDelay)
{
    _showAnimations = showAnimations;
    _useDelayBetweenRewards = useDelay;
    return *this;
}

std::vector<GiftViewModel> GiftsGridView::GetOrderedGifts(const std::vector<GiftViewModel>& gifts) const
{
    std::vector<GiftViewModel> ordered = gifts;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const GiftViewModel& a, const GiftViewModel& b) { return a.Stars > b.Stars; });
    return ordered;
}

// Folding comes after ordering, so the gift kept for a hair group is the first in display order.
// With the order by stars, hair 11 with 3 stars and hair 12 with 5, both of group 4, leave one
// gift with `HairId` 4 and 5 stars.
std::vector<GiftViewModel> GiftsGridView::PrepareGifts(const std::vector<GiftViewModel>& gifts) const
{
    std::vector<GiftViewModel> prepared;
    for (auto& gift : GetOrderedGifts(gifts))
    {
        if (!gift.Reward.HairId)
        {
            prepared.push_back(std::move(gift));
            continue;
        }
        // Without a cache service a hair gift takes the same way out as one the catalogue does not
        // know.
        auto hair = _cacheService ? _cacheService->GetHairById(*gift.Reward.HairId) : nullptr;
        if (!hair)
        {
            if (_logger)
                _logger->LogWarning(LogTag, "Rewarded hair " + std::to_string(*gift.Reward.HairId) +
                                                " is not in the catalogue: left out");
            continue;
        }
        const int group = hair->HairGroupId;
        // Comparing with the group id works because hair gifts already in `prepared` carry their
        // group's id in `HairId`, not their own.
        const bool seen = std::any_of(prepared.begin(), prepared.end(), [group](const GiftViewModel& other)
                                      { return other.Reward.HairId && *other.Reward.HairId == group; });
        if (seen)
            continue;
        Shared::Models::Rewards::Responses::RewardModel reward;
        reward.HairId = group;
        prepared.emplace_back(std::move(reward), gift.Stars);
    }
    return prepared;
}

std::vector<GiftGridData> GiftsGridView::GetRewardsPositionsData(const GiftGridParameters& config, Vector3 centre,
                                                                 int count)
{
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    std::vector<GiftGridData> places(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 0)
        return places;
    const bool firstLeft = config.horizontalOrder == HorizontalOrder::FirstLeft;
    const float horizontalOrder = static_cast<float>(config.horizontalOrder);
    const float verticalOrder = static_cast<float>(config.verticalOrder);
    if (count == 1)
    {
        places[0].Position = {centre.x + config.singleItemHorizontalOffset * horizontalOrder, centre.y, 0.0f};
        places[0].RotationSide = firstLeft ? GiftRotationSide::Left : GiftRotationSide::Right;
        places[0].AnimationHorizontalSide = firstLeft ? -1 : 1;
        return places;
    }

    // Five gifts in 3 columns give base 1, extra 2 and 2 rows: the first two columns hold 2 gifts
    // and the last holds 1. At least one column is assumed, so the division is never by zero.
    const int columns = std::max(config.columnsNum, 1);
    const int base = count / columns;
    const int extra = count - columns * base;
    const int rows = base + (extra > 0 ? 1 : 0);
    const float columnStep = config.horizontalOffset - config.horizontalShrinkParams.GetShrink(columns);
    const float rowStep = config.verticalOffset - config.verticalShrinkParams.GetShrink(rows);
    const int checkerSign = firstLeft ? -1 : 1;
    for (int column = 0; column < columns; ++column)
    {
        const int size = base + (column < extra ? 1 : 0);
        // Columns are counted from the middle: -1, 0, 1 for three and -0.5, 0.5 for two. These
        // halves are exact in a float, so the comparison with 0 below is reliable, and it finds a
        // middle column only when the number of columns is odd.
        const float centred = static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f;
        for (int row = 0; row < size; ++row)
        {
            // Places run row by row while the loops run column by column. With 5 gifts in 3
            // columns, column 0 fills indices 0 and 3, column 1 fills 1 and 4, and column 2 fills
            // 2, so no index is left out.
            GiftGridData& place = places[static_cast<std::size_t>(row * columns + column)];
            // Each column is centred on its own size: two gifts stand half a row step above and
            // below the centre, a single one right on it.
            place.Position = {centre.x - centred * columnStep * horizontalOrder,
                              centre.y - (static_cast<float>(row) - static_cast<float>(size - 1) * 0.5f) * rowStep *
                                             verticalOrder,
                              0.0f};
            if (centred == 0.0f)
                place.RotationSide = GiftRotationSide::Center;
            else
                place.RotationSide = static_cast<GiftRotationSide>((row + column) % 2 == 0 ? checkerSign : -checkerSign);
            place.AnimationHorizontalSide = centred >= 0.0f ? 1 : -1;
        }
    }
    return places;
}

Platform::Task<> GiftsGridView::Show(const std::vector<GiftViewModel>& gifts)
{
    std::vector<GiftViewModel> prepared = PrepareGifts(gifts);
    // Flights are stopped before `Clear` gives their views back to the pool.
    _collectionSequence.Kill(false);
    Clear();
    // Made after `Clear`, which cancels and drops whatever source it finds in `_appearance`.
    _appearance.emplace();
    return SpawnRewards(Ref<GiftsGridView>(this), std::move(prepared), _appearance->Token());
}

// Static and fed by value because it can outlive both the call and the grid: the coroutine keeps
// its own gifts and token, and `self` tells after a pause whether the grid still exists.
Platform::Task<> GiftsGridView::SpawnRewards(Ref<GiftsGridView> self, std::vector<GiftViewModel> gifts,
                                             Platform::CancellationToken token)
{
    Transform& parent = self->Parent();
    // The grid's centre in its parent's space.
    const Vector3 centre = self->startingPoint ? parent.InverseTransformPoint(self->startingPoint->Position())
                                               : Vector3{0.0f, 0.0f, 0.0f};
    const std::vector<GiftGridData> places =
        GetRewardsPositionsData(self->gridConfig, centre, static_cast<int>(gifts.size()));
    for (std::size_t index = 0; index < gifts.size(); ++index)
    {
        if (token.IsCancellationRequested())
            co_return;
        self->Place(std::move(gifts[index]), places[index], static_cast<int>(index));
        if (!self->_useDelayBetweenRewards)
            continue;
        bool ended = false;
        try
        {
            // Rounded instead of cut off, so a product just under a whole millisecond does not
            // lose one; 0.15 seconds gives 150.
            const auto pause = static_cast<int>(std::lround(self->gridConfig.delayBetweenShowingRewards * 1000.0f));
            co_await Platform::Delay(pause, token);
        }
        catch (const Platform::OperationCanceledException&)
        {
            // A cancelled pause ends the show quietly: the task completes instead of failing.
            ended = true;
        }
        if (ended || !self)
            co_return;
    }
    // An empty list gets here without a pause, so collecting is enabled at once.
    if (!token.IsCancellationRequested() && self)
        self->_collectEnabled = true;
}

GiftViewWithPath& GiftsGridView::Place(GiftViewModel gift, const GiftGridData& place, int index)
{
    Transform& parent = Parent();
    // Set before the view is shown, since `GiftView::Show` takes the tilt from it and the swing in
    // `Animate` reads it back.
    gift.GiftRotationSide = place.RotationSide;
    auto& view = ViewPool::PoolExtensions::Show<GiftViewWithPath>(*_pool, gift, &parent);
    _active.emplace_back(view);
    Transform& transform = view.GetTransform();
    transform.SetSiblingIndex(index);
    transform.SetLocalPosition(place.Position);
    // Position and angles are settled before `Animate`: the slide ends where the view stands when
    // it starts, and the swing turns the view to the opposite tilt at once.
    const Vector3 angles = Normalized(transform.Rotation().EulerAngles());
    if (_showAnimations)
        view.Animate(place.AnimationHorizontalSide).Forget();

    // Computed from the place and not from the view, which a started slide has already moved
    // aside.
    const Vector3 start = parent.TransformPoint(place.Position);
    const Vector3 below = parent.TransformPoint({0.0f, transform.LocalPosition().y - gridConfig.pathWayVerticalOffset, 0.0f});
    std::vector<TransformData> points{
        {start, angles},
        {{parent.Position().x, below.y, below.z}, {-angles.x, -angles.y, -angles.z}},
    };
    const auto& target = view.CurrentViewModel().Reward.Currency ? targetCurrencyPathPoint : targetItemsPathPoint;
    // Without a target the path ends at the middle point.
    if (auto* end = target.Get())
        points.emplace_back(*end);
    view.SetPath(points);
    return view;
}

void GiftsGridView::Clear()
{
    EndAppearance();
    if (_pool != nullptr)
        for (auto& view : _active)
            if (auto* placed = view.Get())
                _pool->Release(*placed);
    _active.clear();
}

Platform::Task<> GiftsGridView::CollectRewards()
{
    if (!_collectEnabled)
        return Platform::Task<>::CompletedTask();
    // Cleared before the flights start, so a second call during them completes at once.
    _collectEnabled = false;
    _collectionSequence.Kill(false);
    _collectionSequence = Tweens::NewSequence();
    std::reverse(_active.begin(), _active.end());
    bool first = true;
    for (auto& view : _active)
    {
        auto* flying = view.Get();
        // `first` stays true past a destroyed view, so the first one still alive flies without
        // delay. The delay does not add up: with 0.1, each later view gets 0.1.
        if (flying == nullptr)
            continue;
        _collectionSequence.Join(flying->Collect(first ? 0.0f : gridConfig.delayBetweenCollecting));
        first = false;
    }
    return _collectionSequence.AwaitEnd();
}

void GiftsGridView::OnDisable()
{
    _collectionSequence.Kill(false);
}

void GiftsGridView::OnDestroy()
{
    _collectionSequence.Kill(false);
    EndAppearance();
}

void GiftsGridView::EndAppearance()
{
    if (!_appearance)
        return;
    // The member is emptied before the cancel, so code that runs because of it finds no appearance
    // left to end.
    Platform::CancellationTokenSource appearance = *_appearance;
    _appearance.reset();
    appearance.Cancel();
}

Transform& GiftsGridView::Parent()
{
    Transform* parent = parentTransform.Get();
    return parent != nullptr ? *parent : GetTransform();
}

} // namespace Drapo::PresentationLayer::Views::Gifts
