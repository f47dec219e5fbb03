/*
 * Registers the service that owns the challenge lists; which contracts it serves is declared in
 * its own `Interfaces` alias, not here.
 */
#include "Services/ChallengeScreen/ChallengeCardsInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/ChallengeScreen/ChallengeCardsService.h"

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

void ChallengeCardsInstaller::InstallBindings()
{
    Container().BindInterfacesTo<ChallengeCardsService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
