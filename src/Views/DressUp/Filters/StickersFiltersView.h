/*
 * Fits the shared filter view to stickers through the overrides it calls: the header on
 * activation, the option order when a facet is filled, and the view type on Close or Show.
 */
#pragma once

#include "Presenters/DressUp/Filters/StickersFiltersPresenter.h"
#include "Views/DressUp/Filters/FiltersView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// The filter of the sticker list.
class StickersFiltersView final
    : public FiltersView<Presenters::DressUp::Filters::StickersFiltersPresenter,
                         Presenters::DressUp::Filters::IStickersFiltersView,
                         ApplicationLayer::DressUpServices::Filters::StickersRelationsMap>
{
public:
    ViewType GetViewType() const override { return ViewType::Sticker; }
    FilterTextDto HeaderText() override { return _header; }

protected:
    void SortItems(RelationType relationType, std::vector<FilterOptionDto>& options) const override
    {
        // Other facets keep the order the presenter passed; the sort is stable, so subjects with
        // equal OrderIndex do too.
        if (relationType == RelationType::Subject)
            SortByOrderIndex(options);
    }

private:
    const FilterTextDto _header{"Clothes/Sticker", true};
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
