#pragma once

#include <cstdint>

namespace Drapo::ApplicationLayer::DressUpServices::Hints
{

// Which hint card shows a message: each card of the dress-up screen shows one type.
enum class HintType : int32_t
{
    DressUpIssue = 0,
    NotEnoughGlamPoints = 1,
    CannotGlamUp = 2,
    GlamHint = 3,
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Hints
