#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Popups
{

// The operating system's own dialogs. Main thread only.
class INativePopup
{
public:
    virtual ~INativePopup() = default;

    // Shows a dialog with the title, the message and one button captioned `ok` (texts already
    // localized); completes when the player presses the button.
    virtual Platform::Task<> ShowOkDialogAsync(std::string title, std::string message, std::string ok) = 0;
};

} // namespace Drapo::Api::Popups
