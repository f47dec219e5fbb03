#pragma once

#include "Api/Popups/NativeButton.h"
#include "Platform/Tasks/Task.h"

#include <string>
#include <vector>

namespace Drapo::Api::Popups
{

// The operating system's own alerts and toasts, outside the game's UI. Texts are localized by the
// caller and shown as plain text. Main thread only.
class INativePopup
{
public:
    virtual ~INativePopup() = default;

    // An alert with up to three buttons in the system's roles (see the implementation for the
    // order); `isCanceledOnTouchOutside` lets a tap outside close it without a callback.
    virtual void ShowDialog(std::string title, std::string message, std::vector<NativeButton> nativeButton,
                            bool isCanceledOnTouchOutside) = 0;
    // An alert with one button captioned `ok`; a tap outside closes it too.
    virtual void ShowOkDialog(std::string title, std::string message, std::string ok) = 0;
    virtual void ShowToast(std::string message, bool isLong) = 0;
    // An alert with one button captioned `ok`; completes when the player presses it, and in no
    // other way.
    virtual Platform::Task<> ShowOkDialogAsync(std::string title, std::string message, std::string ok) = 0;
};

} // namespace Drapo::Api::Popups
