#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Api::RateUs
{

// The rating request at the moments that may ask for it. Each completes when the request is
// done with, at once when none is due. Main thread only.
class IRateUsService
{
public:
    virtual ~IRateUsService() = default;

    virtual Platform::Task<> ShowRateUsOnSubmit() = 0;
    virtual Platform::Task<> ShowRateUsOnLevelUp() = 0;
};

} // namespace Drapo::Api::RateUs
