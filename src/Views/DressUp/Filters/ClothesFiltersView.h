#pragma once

#include "Presenters/DressUp/Filters/ClothesFiltersPresenter.h"
#include "Views/DressUp/Filters/FiltersView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// The filter of the clothes list of the current category. Brands are listed by name under the
// current culture, with the house brand first.
class ClothesFiltersView final
    : public FiltersView<Presenters::DressUp::Filters::ClothesFiltersPresenter, Presenters::DressUp::Filters::IClothesFiltersView,
                         ApplicationLayer::DressUpServices::Filters::ClothesRelationsMap>
{
public:
    static constexpr const char* VestoraBrandName = "VESTORA";

    ViewType GetViewType() const override { return ViewType::DressUp; }
    FilterTextDto HeaderText() override;

protected:
    void SortItems(RelationType relationType, std::vector<FilterOptionDto>& options) const override;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
