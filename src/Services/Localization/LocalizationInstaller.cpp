/*
 * Registers the localization service with the container as one shared instance, reached through
 * its declared interfaces.
 */
#include "Services/Localization/LocalizationInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Localization/GlossoLocalizationService.h"

namespace Framework::Localization
{

void LocalizationInstaller::InstallBindings()
{
    Container().BindInterfacesTo<GlossoLocalizationService>().AsSingle();
}

} // namespace Framework::Localization
