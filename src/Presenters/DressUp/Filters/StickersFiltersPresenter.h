/*
 * Declares the sticker variant of the shared filter presenter, which supplies only what is
 * specific to stickers: the category id, the map type, the filling of the map and the look of an
 * option. It adds no state, so the base constructors are inherited as they are.
 */
#pragma once

#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Filters/FiltersPresenter.h"
#include "Services/DressUp/Filters/StickersRelationsMap.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

// The filter of the sticker list: subject and location.
class StickersFiltersPresenter final
    : public FiltersPresenter<IStickersFiltersView, ApplicationLayer::DressUpServices::Filters::StickersRelationsMap>
{
public:
    using Inject = Platform::DI::Constructor<IStickersFiltersView*, std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>>;

    using FiltersPresenter::FiltersPresenter;

    // Must stay the category that FillRelations passes to GetOrAddMap.
    int GetCurrentMapId() const override;
    void FillRelations() override;
    FilterOptionDto GetDto(RelationType relationType, int id, bool isSelected) const override;

protected:
    // Returns a new map on each call, and the caller owns it.
    std::unique_ptr<ApplicationLayer::DressUpServices::Filters::StickersRelationsMap> MakeMap() const override;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
