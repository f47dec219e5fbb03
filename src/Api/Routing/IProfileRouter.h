#pragma once

namespace Drapo::ApplicationLayer::Routing
{

// The transitions of the profile screen. Main thread only.
class IProfileRouter
{
public:
    virtual ~IProfileRouter() = default;

    // Pops the profile shown and unloads the profile screen when no profile remains; with
    // `showHistory` the results dialogs that showed when the profile was opened show again.
    virtual void CloseProfileScreen(bool showHistory) = 0;
};

} // namespace Drapo::ApplicationLayer::Routing
