#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IClothesTypesService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/ReplaySubject.h"

#include <memory>

namespace Drapo::DressUpServices
{

// Takes the catalogue's categories once, when it is made, orders them by unlock level (equal
// levels in catalogue order) and publishes that list; it never publishes again.
class ClothesTypesService final : public IClothesTypesService
{
public:
    using Interfaces = Platform::DI::Interfaces<IClothesTypesService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::Cache::ICacheService>>;

    explicit ClothesTypesService(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache);

    Platform::Rx::Observable<ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::CategoryModel>>
    AvailableTypes() const override
    {
        return _filteredItems.AsObservable();
    }

private:
    Platform::Rx::ReplaySubject<
        ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::CategoryModel>>
        _filteredItems{1};
};

} // namespace Drapo::DressUpServices
