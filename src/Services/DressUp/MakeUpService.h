/*
 * Declares the service behind the make-up list: a fetch rebuilds list and owned count together,
 * and a stream publishes the list. The stream replays its latest value, which is null until a
 * fetch has finished.
 */
#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IMakeUpService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/BehaviorSubject.h"

#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The make-up list (IMakeUpService), in catalogue order.
class MakeUpService final : public IMakeUpService
{
public:
    using Interfaces = Platform::DI::Interfaces<IMakeUpService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<UserServices::IUserMakeUpService>,
                                             std::shared_ptr<Cache::ICacheService>,
                                             std::shared_ptr<UserServices::IChallengeEnvironmentService>>;

    MakeUpService(std::shared_ptr<UserServices::IUserMakeUpService> userMakeUpService,
                  std::shared_ptr<Cache::ICacheService> cache,
                  std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironment);

    Platform::Rx::Observable<ItemList<Shared::Models::Dressup::Bidirectional::MakeupModel>>
    FilteredItems() const override
    {
        return _filteredItems.AsObservable();
    }
    // Fetch sets this before it publishes the new list, so a subscriber can read the matching
    // number when the list arrives. At the null that opens a fetch, it is still the number of the
    // previous one.
    int OwnedCount() const override { return _ownedCount; }
    void Fetch() override;

private:
    std::shared_ptr<UserServices::IUserMakeUpService> _userMakeUpService;
    std::shared_ptr<Cache::ICacheService> _cache;
    std::shared_ptr<UserServices::IChallengeEnvironmentService> _challengeEnvironment;
    int _ownedCount = 0;
    // Holds a pointer to a finished list; a new fetch builds another vector instead of changing
    // the one that subscribers may still hold.
    Platform::Rx::BehaviorSubject<ItemList<Shared::Models::Dressup::Bidirectional::MakeupModel>> _filteredItems{nullptr};
};

} // namespace Drapo::ApplicationLayer::DressUpServices
