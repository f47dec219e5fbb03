#pragma once

#include "Api/Bank/IBankButtonState.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::BankService
{

// Locks the currency bar's bank button while a flow shows its own reward (`SetDisableInteract`);
// a reboot unlocks it. Main thread only.
class BankButtonState final : public Api::Bank::IBankButtonState, public Api::LifeCycle::IAppRebootListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::IBankButtonState, Api::LifeCycle::IAppRebootListener>;

    bool DisableInteract() const override { return _disableInteract; }
    void SetDisableInteract(bool value) { _disableInteract = value; }

    void OnAppReboot() override { _disableInteract = false; }

private:
    bool _disableInteract = false;
};

} // namespace Drapo::ApplicationLayer::BankService
