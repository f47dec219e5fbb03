#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Client::Dependencies
{

// The alerts of a failed progress save; each completes when the player closes it.
class ISaveProgressErrorPopups
{
public:
    virtual ~ISaveProgressErrorPopups() = default;

    virtual Platform::Task<> SpecifiedAccountAlreadyHasProgress() = 0;
    virtual Platform::Task<> FailedToVerifyAccount() = 0;
};

} // namespace Drapo::Client::Dependencies
