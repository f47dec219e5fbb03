#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation
{

// The slide of a dialog's panel, which the dialog builds when its object is created and keeps.
class IDialogAnimationComponent
{
public:
    virtual ~IDialogAnimationComponent() = default;

    // Ends with the slide out; never fails (a failure is a warning under `dialogTag`).
    virtual Platform::Task<> HideExternal(std::string dialogTag) = 0;
    // Ends with the slide in; failures reach the caller.
    virtual Platform::Task<> ShowExternal() = 0;
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation
