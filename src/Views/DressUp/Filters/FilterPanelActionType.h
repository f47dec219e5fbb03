/*
 * Names the action each panel button reports, with its numbers written out.
 */
#pragma once

#include <cstdint>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

enum class FilterPanelActionType : int32_t
{
    Close = 0,
    Clear = 1,
    Show = 2,
    Back = 3,
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
