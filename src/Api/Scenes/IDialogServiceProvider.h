#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Scenes
{

// The full-screen waiting loader of the dialog system. Main thread only.
class IDialogServiceProvider
{
public:
    virtual ~IDialogServiceProvider() = default;

    // Shows (true) or hides (false) the loader; completes when the dialog system has done so.
    virtual Platform::Task<> FullScreenLoader(bool show) = 0;
};

} // namespace Drapo::ApplicationLayer::Scenes
