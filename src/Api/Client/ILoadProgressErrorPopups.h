#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Client::Dependencies
{

// The alert of a failed progress load; completes when the player closes it.
class ILoadProgressErrorPopups
{
public:
    virtual ~ILoadProgressErrorPopups() = default;

    virtual Platform::Task<> SpecifiedAccountDoesNotHaveProgress() = 0;
};

} // namespace Drapo::Client::Dependencies
