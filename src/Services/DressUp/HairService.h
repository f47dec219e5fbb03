/*
 * Declares the service that publishes two hair lists for dressing up, the groups and the colours
 * of one group. A fetch is a request that returns nothing; results reach callers through the two
 * observables. Both streams start from null, so a subscriber has to accept a null list as well as
 * a filled or empty one. The owned count stands beside the streams as a plain number.
 */
#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IHairService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IUserHairService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/BehaviorSubject.h"

#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The hair lists (IHairService). The environment's hair ids name hair colours: the groups shown
// are the groups of those colours (every group when the list is empty or missing), and a
// group's colours are those of the list.
class HairService final : public IHairService
{
public:
    using Interfaces = Platform::DI::Interfaces<IHairService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<UserServices::IUserHairService>,
                                             std::shared_ptr<Cache::ICacheService>,
                                             std::shared_ptr<UserServices::IChallengeEnvironmentService>>;

    HairService(std::shared_ptr<UserServices::IUserHairService> userHairService,
                std::shared_ptr<Cache::ICacheService> cache,
                std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironment);

    Platform::Rx::Observable<ItemList<Shared::Models::Dressup::Bidirectional::HairGroupModel>>
    FilteredItems() const override
    {
        return _filteredItems.AsObservable();
    }
    Platform::Rx::Observable<ItemList<Shared::Models::Dressup::Bidirectional::HairModel>> Colors() const override
    {
        return _colors.AsObservable();
    }
    // Changes of this number are not announced: a caller reads it again when a list arrives
    // instead of keeping an old copy.
    int OwnedCount() const override { return _ownedCount; }
    void Fetch() override;
    void FetchColors(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairGroupModel> group) override;

private:
    std::shared_ptr<UserServices::IUserHairService> _userHairService;
    std::shared_ptr<Cache::ICacheService> _cache;
    std::shared_ptr<UserServices::IChallengeEnvironmentService> _challengeEnvironment;
    // A BehaviorSubject hands its current value to a new subscriber at once, so a screen that
    // subscribes late still gets the latest groups, or null if none were published.
    Platform::Rx::BehaviorSubject<ItemList<Shared::Models::Dressup::Bidirectional::HairGroupModel>> _filteredItems{nullptr};
    Platform::Rx::BehaviorSubject<ItemList<Shared::Models::Dressup::Bidirectional::HairModel>> _colors{nullptr};
    int _ownedCount = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
