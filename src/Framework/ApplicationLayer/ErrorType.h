#pragma once

#include <cstdint>

namespace Drapo::ApplicationLayer
{

enum class ErrorType : int32_t
{
    LockedFeature = 0,
    NoInternet = 1,
    OutOfMoney = 2,
    LockedLevel = 3,
};

} // namespace Drapo::ApplicationLayer
