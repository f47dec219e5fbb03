/*
 * Pairs the contracts for the player's data with the classes that serve them. The classes name
 * their own dependencies, so a service here can need one bound further down, as UserHairService
 * needs ISelectedChallengeService. Much of the state lives in plain members of these objects,
 * which is why the lifetime chosen on each line matters as much as the class.
 */
#include "Services/User/UserInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Cache/RewardConverterService.h"
#include "Services/Challenges/SubmitLookService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/SaveLookService.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/Levels/LevelProgressionConfig.h"
#include "Services/Levels/LevelUpService.h"
#include "Services/Rewards/ChallengeResultsService.h"
#include "Services/Streaks/StreaksService.h"
#include "Services/User/ChallengeEnvironmentService.h"
#include "Services/User/DressViewService.h"
#include "Services/User/FirstEnterService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserProfile.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"

namespace Drapo::ApplicationLayer::UserServices
{

void UserInstaller::InstallBindings()
{
    auto& container = Container();
    // One object serves both IUserProfile and IUserData, so details that arrive through UpdateInfo
    // also decide what Level() answers.
    container.BindInterfacesTo<UserProfile>().AsSingle();
    container.Bind<::Drapo::DressUpServices::IItemUpdateNotifier>().To<::Drapo::DressUpServices::ItemUpdateNotifier>().AsSingle();
    // Ownership records live in the object's own map; a second instance would start empty and give
    // different answers.
    container.Bind<IUserMakeUpService>().To<UserMakeUpService>().AsSingle();
    container.Bind<IUserHairService>().To<UserHairService>().AsSingle();
    container.Bind<::Drapo::DressUpServices::ISaveLookService>().To<::Drapo::DressUpServices::SaveLookService>().AsSingle();
    container.BindInterfacesTo<Challenges::SubmitLookService>().AsSingle();
    container.Bind<::Drapo::DressUpServices::IUserClothesService>().To<::Drapo::DressUpServices::UserClothesService>().AsSingle();
    container.Bind<IUserStickersService>().To<UserStickersService>().AsSingle();
    container.Bind<IUserTattoosService>().To<UserTattoosService>().AsSingle();
    // The view state and its event subjects are members, so listeners and callers must share one
    // instance for a change to be heard.
    container.Bind<IDressUpViewService>().To<DressViewService>().AsSingle();
    // UserHairService and ChallengeEnvironmentService must receive the same object that the
    // selection is set on, or they would see no challenge.
    container.Bind<ISelectedChallengeService>().To<SelectedChallengeService>().AsSingle();
    container.BindInterfacesTo<ChallengeEnvironmentService>().AsSingle();
    container.Bind<Levels::ILevelProgressionConfig>().To<Levels::LevelProgressionConfig>().AsSingle();
    container.Bind<Levels::ILevelUpService>().To<Levels::LevelUpService>().AsSingle();
    container.BindInterfacesTo<Reward::ChallengeResultsService>().AsSingle();
    container.BindInterfacesTo<Reward::ChallengeResultsListener>().AsSingle();
    // The loading flag is a member of each object, so code must not expect a flag set through one
    // of these two contracts to show through the other.
    container.Bind<IFirstEnterService>().To<FirstEnterService>().AsCached();
    container.Bind<ITestingFirstEnterService>().To<FirstEnterService>().AsCached();
    container.BindInterfacesTo<Cache::RewardConverterService>().AsSingle();
    container.BindInterfacesTo<Streaks::StreakRemotesService>().AsSingle();
    // The fourth of the start-up reply's listeners.
    container.BindInterfacesTo<Streaks::StreaksService>().AsSingle();
    // IUserLanguageService -> UserLanguageService: bound here by its feature.
}

} // namespace Drapo::ApplicationLayer::UserServices
