/*
 * Supplies the clothes-specific parts of the shared filter presenter: which category is shown,
 * which items enter its map, and how an option is named. The base calls FillRelations on
 * activation and GetDto for each option when a dropdown is filled.
 */
#include "Presenters/DressUp/Filters/ClothesFiltersPresenter.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

using ApplicationLayer::DressUpServices::Filters::ClothesRelationsMap;

// The view service goes to the base as a copy because the base is initialised first; moving it
// there would leave this class's own pointer null.
ClothesFiltersPresenter::ClothesFiltersPresenter(
    IClothesFiltersView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filtersService,
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService)
    : FiltersPresenter(view, std::move(cacheService), std::move(filtersService), dressUpViewService),
      _dressUpViewService(std::move(dressUpViewService)), _userClothesService(std::move(userClothesService))
{
}

// Read live, so it can differ from the category the current map was built for.
int ClothesFiltersPresenter::GetCurrentMapId() const
{
    return _dressUpViewService->CategoryType();
}

std::unique_ptr<ClothesRelationsMap> ClothesFiltersPresenter::MakeMap() const
{
    return std::make_unique<ClothesRelationsMap>(CacheService, _userClothesService);
}

void ClothesFiltersPresenter::FillRelations()
{
    const int category = GetCurrentMapId();
    const auto clothes = CacheService->Clothes();
    // Without a catalogue no map is made here; Activate then adds an empty one.
    if (!clothes)
        return;
    for (const auto& [id, item] : *clothes)
    {
        if (!item || item->CategoryId != category)
            continue;
        const bool worn = _userClothesService->ItemDirty(*item);
        // Adds to the category's map without clearing it; Deactivate is what drops old entries.
        GetOrAddMap(category).Add(*item, worn);
    }
}

FilterOptionDto ClothesFiltersPresenter::GetDto(RelationType relationType, int id, bool isSelected) const
{
    // These defaults remain when the catalogue lacks the id: an empty name, order 0 and no colour
    // code.
    FilterOptionDto dto{id, {}, 0, isSelected, {}};
    switch (relationType)
    {
    case RelationType::MyItems:
        // The only facet whose name is a localization key; the others show catalogue text.
        dto.Name = {id == ClothesRelationsMap::WornOption ? WornLocalizationKey : UnwornLocalizationKey, true};
        break;
    case RelationType::Style:
        if (auto style = CacheService->GetStyleById(id))
        {
            dto.Name.Text = style->Name;
            dto.OrderIndex = style->OrderId;
        }
        break;
    case RelationType::Brand:
        if (auto brand = CacheService->GetBrandById(id))
            dto.Name.Text = brand->Name;
        break;
    case RelationType::Color:
        if (auto color = CacheService->GetColorById(id))
        {
            dto.Name.Text = color->Name;
            dto.OrderIndex = color->OrderId;
            dto.ColorCode = color->Code;
        }
        break;
    case RelationType::SubCategories:
        if (auto subCategory = CacheService->GetSubCategoryById(id))
            dto.Name.Text = subCategory->Name;
        break;
    default:
        break;
    }
    return dto;
}

FilterTextDto ClothesFiltersPresenter::GetHeaderText() const
{
    auto category = CacheService->GetCategoryById(_dressUpViewService->CategoryType());
    // A default name of "Shoes" gives the term "Clothes/Shoes"; an unknown category gives
    // "Clothes/".
    return {"Clothes/" + (category ? static_cast<const std::string&>(category->DefaultName) : std::string()), true};
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
