/*
 * Fits the shared filter view to tattoos: its overrides supply the header, the option order, the
 * view type entered on Close or Show, and one more case in which the entry is put away.
 */
#pragma once

#include "Presenters/DressUp/Filters/TattooFiltersPresenter.h"
#include "Views/DressUp/Filters/FiltersView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// The filter of the tattoo list; unusable in the tattoo list of one collection.
class TattoosFiltersView final
    : public FiltersView<Presenters::DressUp::Filters::TattooFiltersPresenter,
                         Presenters::DressUp::Filters::ITattoosFiltersView,
                         ApplicationLayer::DressUpServices::Filters::TattooRelationsMap>
{
public:
    ViewType GetViewType() const override { return ViewType::FilteredTattoos; }
    // The result type, FilteredTattoos, must stay out of this list, or confirming the panel would
    // hide the entry button.
    std::vector<ViewType> ConflictViewTypes() const override { return {ViewType::Tattoos}; }
    FilterTextDto HeaderText() override { return _header; }

protected:
    void SortItems(RelationType, std::vector<FilterOptionDto>& options) const override { SortByOrderIndex(options); }

private:
    const FilterTextDto _header{"Clothes/Tattoo", true};
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
