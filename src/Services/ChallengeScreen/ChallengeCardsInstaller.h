#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

// The challenge lists: `ChallengeCardsService` under all its contracts (the lists, and the
// start-up reply's listener), one instance for the whole run.
class ChallengeCardsInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
