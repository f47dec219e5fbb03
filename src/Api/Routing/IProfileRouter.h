#pragma once

#include "Api/Progress/ProgressHandle.h"

#include <string>

namespace Drapo::ApplicationLayer::Routing
{

// The transitions of the profile screen. The progress is the spinner of the dialog that asked,
// not used once its dialog is gone. Main thread only.
class IProfileRouter
{
public:
    virtual ~IProfileRouter() = default;

    // Opens the profile over the home screen; runs by itself and leaves nothing blocking the
    // screen when the profile cannot be loaded.
    virtual void GoToProfile(int profileId) = 0;
    // Pops the profile shown and unloads the profile screen when no profile remains; with
    // `showHistory` the results dialogs that showed when the profile was opened show again.
    virtual void CloseProfileScreen(bool showHistory) = 0;
    virtual void UpdateName(ProgressHandle progress, std::string nameLabelText) = 0;
    // Sends the profile look, then shows a level-up that was held back.
    virtual void SaveProfile(ProgressHandle progress) = 0;
};

} // namespace Drapo::ApplicationLayer::Routing
