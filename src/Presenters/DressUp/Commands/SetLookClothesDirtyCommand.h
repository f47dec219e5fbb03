#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::DressUpServices
{

// Marks every clothes item of the current look as worn (dirty), once the server accepted the
// look; nothing without a look.
class SetLookClothesDirtyCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<IDressUpService>, std::shared_ptr<IUserClothesService>>;

    SetLookClothesDirtyCommand(std::shared_ptr<IDressUpService> dressUpService,
                               std::shared_ptr<IUserClothesService> userClothesService);

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<IDressUpService> _dressUpService;
    std::shared_ptr<IUserClothesService> _userClothesService;
};

} // namespace Drapo::DressUpServices
