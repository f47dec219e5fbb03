#pragma once

#include "Api/DressUp/ItemList.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::DressUpServices
{

// The clothes categories of the category bar, by unlock level, taken once from the catalogue.
class IClothesTypesService
{
public:
    virtual ~IClothesTypesService() = default;

    virtual Platform::Rx::Observable<ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::CategoryModel>>
    AvailableTypes() const = 0;
};

} // namespace Drapo::DressUpServices
