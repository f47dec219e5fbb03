#pragma once

#include "Presenters/DressUp/Filters/FilterTextDto.h"

#include <string>

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

// One option of a facet as the panel shows it. `ColorCode` holds the colour codes of its swatch
// (hexadecimal, several separated by ";"), empty for an option without one.
struct FilterOptionDto
{
    int Id = 0;
    FilterTextDto Name;
    int OrderIndex = 0;
    bool IsSelected = false;
    std::string ColorCode;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
