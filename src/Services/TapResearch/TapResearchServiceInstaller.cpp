/*
 * Registers the survey model and service as single instances, so the configuration written through
 * the model's interface is the one the service reads from the model itself.
 */
#include "Services/TapResearch/TapResearchServiceInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/TapResearch/TapResearchModel.h"
#include "Services/TapResearch/TapResearchService.h"

namespace Drapo::ApplicationCore::Service::TapResearch
{

void TapResearchServiceInstaller::InstallBindings()
{
    auto& container = Container();
    container.BindInterfacesAndSelfTo<TapResearchModel>().AsSingle();
    container.BindInterfacesAndSelfTo<TapResearchService>().AsSingle();
}

} // namespace Drapo::ApplicationCore::Service::TapResearch
