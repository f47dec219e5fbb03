#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::DailyBonus
{

// Binds the daily bonus's gift list, scheduler and claim, each one instance for the whole run.
class DailyBonusInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::DailyBonus
