#pragma once

#include "Api/DressUp/IUserClothesService.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Filters/FiltersPresenter.h"
#include "Services/DressUp/Filters/ClothesRelationsMap.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

// The filter of the clothes of the current category: worn or not, style, brand, colour and
// sub-category. The map holds every catalogue item of the category, hidden ones included.
class ClothesFiltersPresenter final
    : public FiltersPresenter<IClothesFiltersView, ApplicationLayer::DressUpServices::Filters::ClothesRelationsMap>
{
public:
    static constexpr const char* WornLocalizationKey = "UI/Filter_Worn";
    static constexpr const char* UnwornLocalizationKey = "UI/Filter_Unworn";

    using Inject = Platform::DI::Constructor<IClothesFiltersView*, std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>>;

    ClothesFiltersPresenter(IClothesFiltersView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                            std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filtersService,
                            std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                            std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService);

    int GetCurrentMapId() const override;
    void FillRelations() override;
    FilterOptionDto GetDto(RelationType relationType, int id, bool isSelected) const override;
    // The panel's header: "Clothes/" and the current category's default name, as a term.
    FilterTextDto GetHeaderText() const;

protected:
    std::unique_ptr<ApplicationLayer::DressUpServices::Filters::ClothesRelationsMap> MakeMap() const override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothesService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
