#pragma once

#include <string>

namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
{

// A text of the filter panel: a localization key (`IsTerm`) or a text shown as it is, such as a
// name from the catalogue (which the view escapes before a label reads it).
struct FilterTextDto
{
    std::string Text;
    bool IsTerm = false;

    bool operator==(const FilterTextDto&) const = default;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Filters
