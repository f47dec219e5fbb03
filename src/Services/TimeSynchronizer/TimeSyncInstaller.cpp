/*
 * Registers `TimeSync` behind its interface as a single instance, so consumers share one clock
 * state and one handler slot.
 */
#include "Services/TimeSynchronizer/TimeSyncInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/TimeSynchronizer/TimeSync.h"

namespace Drapo::ApplicationLayer::TimeSynchronizer
{

void TimeSyncInstaller::InstallBindings()
{
    Container().Bind<Framework::Core::TimeSynchronizer::ITimeSync>().To<TimeSync>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::TimeSynchronizer
