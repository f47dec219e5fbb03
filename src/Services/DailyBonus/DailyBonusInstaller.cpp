/*
 * Ties the three daily bonus interfaces to their implementations in the container, so other code
 * can ask for the interface alone.
 */
#include "Services/DailyBonus/DailyBonusInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/DailyBonus/DailyBonusClaimingService.h"
#include "Services/DailyBonus/DailyBonusSchedulerAPI.h"
#include "Services/DailyBonus/DailyBonusService.h"

namespace Drapo::ApplicationLayer::DailyBonus
{

void DailyBonusInstaller::InstallBindings()
{
    auto& container = Container();
    // AsSingle makes claiming push its gifts into the same scheduler and gift list that other
    // users of these interfaces receive.
    container.Bind<Api::DailyBonus::IDailyBonusService>().To<DailyBonusService>().AsSingle();
    container.Bind<Api::DailyBonus::IDailyBonusScheduler>().To<DailyBonusSchedulerAPI>().AsSingle();
    container.Bind<Api::DailyBonus::IDailyBonusClaimingService>().To<DailyBonusClaimingService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::DailyBonus
