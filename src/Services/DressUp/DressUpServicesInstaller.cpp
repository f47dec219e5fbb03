/*
 * Registers the services of the dress-up screen with the container, each as a single instance. A
 * service reached through one interface is bound with `Bind` and `To`; one that answers for
 * several interfaces uses `BindInterfacesTo`, so that they all lead to one object. The exchange
 * rates are the one binding marked `NonLazy`.
 */
#include "Services/DressUp/DressUpServicesInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Checkout/CheckoutService.h"
#include "Services/DressUp/BonusService.h"
#include "Services/DressUp/ClothesTypesService.h"
#include "Services/DressUp/DressCodeService.h"
#include "Services/DressUp/DressUpService.h"
#include "Services/DressUp/ExchangeService.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Services/DressUp/Filters/HintService.h"
#include "Services/DressUp/GlamPointsService.h"
#include "Services/DressUp/HairService.h"
#include "Services/DressUp/ImageCacheService.h"
#include "Services/DressUp/Items.h"
#include "Services/DressUp/MakeUpService.h"
#include "Services/DressUp/StickersService.h"
#include "Services/DressUp/TattooService.h"

namespace Drapo::DressUpServices
{

// The order of the statements counts: moving a listener's binding changes when it hears of a focus
// change or the start-up reply relative to the others. The `NonLazy` on the last binding matters
// as well. If that service were made at its first use, after the reply had gone out, its table
// would be empty and each coefficient would come out as 1.
void DressUpServicesInstaller::InstallBindings()
{
    // Taken by reference, so that the bindings land in the installer's own container and not in a
    // copy.
    auto& container = Container();
    // IProfileSavingService -> ProfileSavingService, IOthersLooksService -> OthersLooksService:
    // bound here by the profile screens' services.
    container.Bind<IDressCodeService>().To<DressCodeService>().AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::Hints::IHintService>()
        .To<ApplicationLayer::DressUpServices::Hints::HintService>()
        .AsSingle();
    // Both entries of the service's `Interfaces` have to lead to the same object. With two
    // instances, focus changes would reach one that does not hold the look being edited.
    container.BindInterfacesTo<DressUpService>().AsSingle();
    container.Bind<IClothesTypesService>().To<ClothesTypesService>().AsSingle();
    container.Bind<IItems>().To<Items>().AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::IMakeUpService>()
        .To<ApplicationLayer::DressUpServices::MakeUpService>()
        .AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::IHairService>()
        .To<ApplicationLayer::DressUpServices::HairService>()
        .AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::IGlamPointsService>()
        .To<ApplicationLayer::DressUpServices::GlamPointsService>()
        .AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::IBonusService>()
        .To<ApplicationLayer::DressUpServices::BonusService>()
        .AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::IImageCacheService>()
        .To<ApplicationLayer::DressUpServices::ImageCacheService>()
        .AsSingle();
    // Also its remote-configuration consumer ("stickersModel"), as the same object.
    container.BindInterfacesTo<ApplicationLayer::DressUpServices::StickersService>().AsSingle();
    // The tattoo types live under another root namespace than their neighbours, so their names are
    // written out from there.
    container.Bind<Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService>().To<Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::TattooService>().AsSingle();
    container.Bind<ApplicationLayer::DressUpServices::Filters::IFiltersService>()
        .To<ApplicationLayer::DressUpServices::Filters::FiltersService>()
        .AsSingle();
    container.Bind<ApplicationLayer::Checkout::ICheckoutService>().To<ApplicationLayer::Checkout::CheckoutService>().AsSingle();
    // ProfileService (all its interfaces): bound here by the profile screens' services.
    container.BindInterfacesTo<ApplicationLayer::DressUpServices::ExchangeService>().AsSingle().NonLazy();
}

} // namespace Drapo::DressUpServices
