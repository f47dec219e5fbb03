#pragma once

#include <string>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// One sticker subject as the filter offers it: the id the map gave its text, the sort key of the
// first sticker met with it, and the text itself.
struct SubjectDto
{
    int Index = 0;
    int OrderIndex = 0;
    std::string Name;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
