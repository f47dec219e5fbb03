#pragma once

#include "Api/DressUp/Filters/RelationType.h"
#include "Presenters/DressUp/Filters/FilterOptionDto.h"

#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

// The filter view as its presenter drives it.
class IFiltersView
{
public:
    virtual ~IFiltersView() = default;

    // The options of a facet's dropdown, in the presenter's order (the view sorts them).
    virtual void CreateOptions(ApplicationLayer::DressUpServices::Filters::RelationType relationType,
                               std::vector<FilterOptionDto> options) = 0;
    virtual void UpdateSelectedOptionsCount(int selectedFiltersCount, int foundItemsCount) = 0;
    // Every option shown set to unselected, without raising anything.
    virtual void ClearSelected() = 0;
};

class IClothesFiltersView : public IFiltersView
{
};

class IStickersFiltersView : public IFiltersView
{
};

class ITattoosFiltersView : public IFiltersView
{
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
