#pragma once

#include "Api/DressUp/ISaveLookService.h"
#include "Api/User/IUserData.h"
#include "Framework/Core/Commands/Command.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Commands
{

// Forgets what the device keeps about the current player before the game restarts under another
// account: the saved looks, the cached profile id, the special offer's last showing and
// submission count, the broken-streak mark, the loaded profile and its picture. Everything else
// stays, the server access token included (the boot that follows decides about it). Runs inside
// `Execute`; a key or picture that is already gone is skipped, so a second run changes nothing.
class ClearCachedInfoOnUserChangeCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<DressUpServices::ISaveLookService>,
                                             std::shared_ptr<::Framework::Storage::IApplicationStorage>,
                                             std::shared_ptr<UserServices::IUserData>>;

    ClearCachedInfoOnUserChangeCommand(std::shared_ptr<DressUpServices::ISaveLookService> saveLookService,
                                       std::shared_ptr<::Framework::Storage::IApplicationStorage> storage,
                                       std::shared_ptr<UserServices::IUserData> userData);

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<DressUpServices::ISaveLookService> _saveLookService;
    std::shared_ptr<::Framework::Storage::IApplicationStorage> _storage;
    std::shared_ptr<UserServices::IUserData> _userData;
};

} // namespace Drapo::ApplicationLayer::Commands
