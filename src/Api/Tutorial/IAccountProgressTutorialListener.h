#pragma once

#include "Platform/Core/IDisposable.h"

namespace Drapo::Api::Tutorial
{

// Sends the tutorial's completed steps to the account's progress while it listens: from
// `Initialize` until disposal. Main thread only.
class IAccountProgressTutorialListener : public Platform::IDisposable
{
public:
    ~IAccountProgressTutorialListener() override = default;

    virtual void Initialize() = 0;
};

} // namespace Drapo::Api::Tutorial
