#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/Rewards/GiftDialogModel.h"
#include "Framework/Timers/GiftGridParameters.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/Sequence.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"
#include "Views/Gifts/GiftViewWithPath.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts
{

// One place of the gift grid: where a gift stands (local to the grid's parent), its tilt side and
// the side it slides in from (+1 or -1).
struct GiftGridData
{
    Platform::Engine::Vector3 Position;
    ::Drapo::Api::Rewards::GiftRotationSide RotationSide = ::Drapo::Api::Rewards::GiftRotationSide::Center;
    int AnimationHorizontalSide = 1;
};

// The animated grid of a gift dialog. `Show` folds hair gifts into their hair groups (the first
// hair of a group stands for it; a hair the catalogue does not know is left out with a warning),
// orders the gifts (`GetOrderedGifts`), and places them one by one in `gridConfig.columnsNum`
// balanced columns around `startingPoint`, neighbours tilted opposite ways, each taken from the
// "default" pool as a `GiftViewWithPath` under `parentTransform`; with animations each slides in
// from its side, with the delay each is followed by `delayBetweenShowingRewards` seconds of game
// time. Each gift's path runs from its place, through a point `pathWayVerticalOffset` below it on
// the grid's vertical, to `targetCurrencyPathPoint` (currency gifts) or `targetItemsPathPoint`.
// Collecting is enabled once the last gift's pause has passed.
//
// `CollectRewards` flies the gifts, last placed first: the first at once, every other one after
// `delayBetweenCollecting`; it completes at once while collecting is not enabled (gifts still
// appearing, or already collected), and when the flights end or are killed (the grid disabled).
// A new `Show` or a `Clear` ends the appearance of an earlier show where it stands, so no earlier
// show places gifts into a cleared or refilled grid; its task then completes without enabling
// collecting. Main thread only.
class GiftsGridView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> startingPoint;
    Platform::Engine::Ref<Platform::Engine::Transform> parentTransform;
    Platform::Engine::Ref<Platform::Engine::Transform> targetCurrencyPathPoint;
    Platform::Engine::Ref<Platform::Engine::Transform> targetItemsPathPoint;
    Framework::Timers::GiftGridParameters gridConfig;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                   std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&GiftsGridView::Construct>;

    GiftsGridView& ShowAnimations(bool showAnimations, bool useDelay);
    // Completes when the last gift is placed and its pause has passed; fails when the pool cannot
    // make a gift view.
    Platform::Task<> Show(const std::vector<::Drapo::Api::Rewards::GiftViewModel>& gifts);
    // Gives every placed view back to the pool.
    void Clear();
    Platform::Task<> CollectRewards();

    // The display order: by stars, highest first, equal stars in their given order.
    virtual std::vector<::Drapo::Api::Rewards::GiftViewModel>
    GetOrderedGifts(const std::vector<::Drapo::Api::Rewards::GiftViewModel>& gifts) const;

    // The places of `count` gifts around `centre` (index-aligned with the gifts).
    static std::vector<GiftGridData> GetRewardsPositionsData(const Framework::Timers::GiftGridParameters& config,
                                                             Platform::Engine::Vector3 centre, int count);

    // The views placed, in placement order (reversed by a collect).
    const std::vector<Platform::Engine::Ref<GiftViewWithPath>>& Active() const { return _active; }
    bool CollectEnabled() const { return _collectEnabled; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<::Drapo::Api::Rewards::GiftViewModel>
    PrepareGifts(const std::vector<::Drapo::Api::Rewards::GiftViewModel>& gifts) const;
    static Platform::Task<> SpawnRewards(Platform::Engine::Ref<GiftsGridView> self,
                                         std::vector<::Drapo::Api::Rewards::GiftViewModel> gifts,
                                         Platform::CancellationToken token);
    // Takes the view of gift `index`, places it and gives it its path.
    GiftViewWithPath& Place(::Drapo::Api::Rewards::GiftViewModel gift, const GiftGridData& place, int index);
    Platform::Engine::Transform& Parent();
    void EndAppearance();

    bool _showAnimations = false;
    bool _useDelayBetweenRewards = false;
    bool _collectEnabled = false;
    Platform::Engine::Sequence _collectionSequence;
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::vector<Platform::Engine::Ref<GiftViewWithPath>> _active;
    // The running show's appearance, ended by the next show, a clear or the grid's end.
    std::optional<Platform::CancellationTokenSource> _appearance;
};

} // namespace Drapo::PresentationLayer::Views::Gifts
