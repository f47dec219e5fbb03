#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IItems.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/ReplaySubject.h"

#include <memory>
#include <vector>

namespace Drapo::DressUpServices
{

// The clothes list (IItems). Order: within the selected challenge's environment (an empty list of
// clothes ids restricts nothing), owned items first, non-drafts before drafts and the latest
// acquired first; then the others, drafts first and new items first. Every ordering keeps the
// incoming order where its keys are equal.
class Items final : public IItems
{
public:
    using Interfaces = Platform::DI::Interfaces<IItems>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<IUserClothesService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService>,
                                             std::shared_ptr<ApplicationLayer::Cache::ICacheService>>;

    Items(std::shared_ptr<IUserClothesService> userClothesService,
          std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService> challengeEnvironment,
          std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache);

    Platform::Rx::Observable<ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::ShortClothesModel>>
    FilteredItems() const override;
    int OwnedCount() const override { return _ownedCount; }
    void Fetch(const Shared::Models::Dressup::Bidirectional::ClothesFilterModel& filter) override;
    void UpdateFilteredItems(std::span<const int> foundedItems) override;

private:
    using Clothes = std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel>;

    ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::ShortClothesModel>
    GetSortedModels(std::vector<Clothes> items);

    std::shared_ptr<IUserClothesService> _userClothesService;
    std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService> _challengeEnvironment;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cache;
    Platform::Rx::ReplaySubject<
        ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::ShortClothesModel>>
        _filteredItems{1};
    int _ownedCount = 0;
    Shared::Models::Dressup::Bidirectional::ClothesFilterModel _filter;
};

} // namespace Drapo::DressUpServices
