/*
 * Supplies the header and the option order for the clothes filter. Style and colour options go by
 * order index, brands by name, and options of other facets keep the order they came in.
 */
#include "Views/DressUp/Filters/ClothesFiltersView.h"

#include "Platform/Text/StringComparison.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

ClothesFiltersView::FilterTextDto ClothesFiltersView::HeaderText()
{
    return Presenter ? Presenter->GetHeaderText() : FilterTextDto{};
}

void ClothesFiltersView::SortItems(RelationType relationType, std::vector<FilterOptionDto>& options) const
{
    switch (relationType)
    {
    case RelationType::Style:
    case RelationType::Color:
        SortByOrderIndex(options);
        break;
    case RelationType::Brand: {
        std::stable_sort(options.begin(), options.end(), [](const FilterOptionDto& a, const FilterOptionDto& b) {
            return Platform::Text::StringComparison::Compare(a.Name.Text, b.Name.Text) < 0;
        });
        auto house = std::find_if(options.begin(), options.end(),
                                  [](const FilterOptionDto& option) { return option.Name.Text == VestoraBrandName; });
        // Rotating only the range up to the house brand keeps the others sorted: Alba, Mira,
        // VESTORA, Zed becomes VESTORA, Alba, Mira, Zed.
        if (house != options.end())
            std::rotate(options.begin(), house, house + 1);
        break;
    }
    default:
        break;
    }
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
