/*
 * Registers the catalogue service, its metadata services, the saving switches and the stored sets
 * with the container. Single instances matter here because the catalogue service fills the sets
 * that other users then read through the same contracts.
 */
#include "Services/Cache/CacheInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Cache/CacheSavingConfigs.h"
#include "Services/Cache/CacheService.h"
#include "Services/Cache/CatalogueSets.h"
#include "Services/Cache/ChallengesMetaDataService.h"
#include "Services/Cache/ClothesMetadataService.h"
#include "Services/Cache/LooksMetadataService.h"

namespace Drapo::ApplicationLayer::Cache
{

void CacheInstaller::InstallBindings()
{
    auto& container = Container();
    container.BindInterfacesTo<CacheService>().AsSingle();
    container.BindInterfacesTo<ClothesMetadataService>().AsSingle();
    container.BindInterfacesTo<ChallengesMetaDataService>().AsSingle();
    container.BindInterfacesTo<LooksMetadataService>().AsSingle();
    // Bound once under both of its interfaces: the model delivered through the remote
    // configuration contract has to land in the object the sets ask for their switches.
    container.BindInterfacesTo<CacheSavingConfigs>().AsSingle();
    // Separate instances of a set would leave readers with data the catalogue service never
    // filled.
    container.Bind<ICategoriesData>().To<CategoriesData>().AsSingle();
    container.Bind<IClothesData>().To<ClothesData>().AsSingle();
    container.Bind<ICollectionsData>().To<CollectionsData>().AsSingle();
    container.Bind<IColorsData>().To<ColorsData>().AsSingle();
    container.Bind<IHairGroupsData>().To<HairGroupsData>().AsSingle();
    container.Bind<ILevelsData>().To<LevelsData>().AsSingle();
    container.Bind<IMakeupsData>().To<MakeupsData>().AsSingle();
    container.Bind<ISkinTonesData>().To<SkinTonesData>().AsSingle();
    container.Bind<IStickersData>().To<StickersData>().AsSingle();
    container.Bind<IStylesData>().To<StylesData>().AsSingle();
    container.Bind<ITattooCollectionsData>().To<TattooCollectionsData>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Cache
