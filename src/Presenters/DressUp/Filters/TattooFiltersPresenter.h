/*
 * Declares the tattoo variant of the shared filter presenter. It differs from the sticker one by
 * needing the user tattoos service, which it keeps and hands to each map it makes. That extra
 * dependency is why it has its own constructor in place of the inherited ones.
 */
#pragma once

#include "Api/User/IUserTattoosService.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Filters/FiltersPresenter.h"
#include "Services/DressUp/Filters/TattooRelationsMap.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

// The filter of the tattoo list: colour, body location and owned or not.
class TattooFiltersPresenter final
    : public FiltersPresenter<ITattoosFiltersView, ApplicationLayer::DressUpServices::Filters::TattooRelationsMap>
{
public:
    // The two keys name the options of the MyItems relation: GetDto picks this one when the id
    // equals TattooRelationsMap::OwnedOption and the other for every other id.
    static constexpr const char* OwnedLocalizationKey = "UI/Owned";
    static constexpr const char* NotOwnedLocalizationKey = "UI/NotOwned";

    using Inject = Platform::DI::Constructor<ITattoosFiltersView*, std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService>>;

    // The parameters follow the order of the Inject list, so a new dependency has to be added to
    // both.
    TattooFiltersPresenter(ITattoosFiltersView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                           std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filtersService,
                           std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                           std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoosService);

    int GetCurrentMapId() const override;
    void FillRelations() override;
    FilterOptionDto GetDto(RelationType relationType, int id, bool isSelected) const override;

protected:
    // Each call makes a new map owned by the caller, while the tattoos service is shared with it.
    std::unique_ptr<ApplicationLayer::DressUpServices::Filters::TattooRelationsMap> MakeMap() const override;

private:
    // Shared with the maps and not used for anything else in this class.
    std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> _userTattoosService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
