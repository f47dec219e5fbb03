#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Client::Dependencies
{

// What the player sees when the server rejects the stored access token of a live account: the
// rejection is reported to the server and the invalid-token dialog is shown; completes when the
// player closes it.
class IDoomsdayScreens
{
public:
    virtual ~IDoomsdayScreens() = default;

    virtual Platform::Task<> ShowAccessTokenIsInvalid() = 0;
};

} // namespace Drapo::Client::Dependencies
