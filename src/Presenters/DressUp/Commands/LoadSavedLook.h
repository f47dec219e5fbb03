#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/Cache/ISkinService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/User/IUserData.h"
#include "Framework/Core/Commands/ICommand.h"
#include "Platform/DI/Injection.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"

#include <memory>

namespace Drapo::DressUpServices
{

// The look saved for the challenge, rebuilt from the catalogue: saved ids the catalogue lost are
// left out (clothes, stickers, tattoos) or replaced by the player's default (hair, make-up); a
// lost skin tone leaves none. Without a saved look, the player's default hair, make-up and skin
// tone and nothing else. Completes inside `Execute` with the new look.
class LoadSavedLook final
    : public ::Framework::Core::Commands::ICommand<IDressUpService::LookPtr, std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ISaveLookService>,
                                             std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserData>,
                                             std::shared_ptr<ApplicationLayer::Cache::ISkinService>>;

    LoadSavedLook(std::shared_ptr<ISaveLookService> saveLookService,
                  std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                  std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                  std::shared_ptr<ApplicationLayer::Cache::ISkinService> skinService);

    Platform::Rx::Observable<IDressUpService::LookPtr> Execute(std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) override;

private:
    std::shared_ptr<ISaveLookService> _saveLookService;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::shared_ptr<ApplicationLayer::Cache::ISkinService> _skinService;
};

} // namespace Drapo::DressUpServices
