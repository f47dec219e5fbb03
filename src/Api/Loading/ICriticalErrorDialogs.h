#pragma once

namespace Drapo::ApplicationLayer::Loading
{

// Opens the loading-failure dialog (`CriticalErrorDialog`): `forceReinstall` makes it advise a
// reinstall whatever the loading-error flow says. The dialog lives above the boot, so the boot
// reaches it through this contract. Main thread only; never fails its caller.
class ICriticalErrorDialogs
{
public:
    virtual ~ICriticalErrorDialogs() = default;

    virtual void ShowCriticalErrorDialog(bool forceReinstall) = 0;
};

} // namespace Drapo::ApplicationLayer::Loading
