/*
 * Declares a command without arguments that joins three services: one supplies the look, one the
 * challenge, and one stores the result. Since nothing is passed in, the look and the selection
 * must still be in place when it runs.
 */
#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::DressUpServices
{

// Saves the current look for the selected challenge (-1 without one) as the dress-up scene is
// left; nothing without a look.
class SaveLookCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<IDressUpService>, std::shared_ptr<ISaveLookService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>>;

    // Parameter order matches Inject; keep the two in step.
    SaveLookCommand(std::shared_ptr<IDressUpService> dressUpService, std::shared_ptr<ISaveLookService> saveLookService,
                    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService);

protected:
    // Protected, so callers run the command through its base class and not by this method.
    void ExecuteInternal() override;

private:
    std::shared_ptr<IDressUpService> _dressUpService;
    std::shared_ptr<ISaveLookService> _saveLookService;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallengeService;
};

} // namespace Drapo::DressUpServices
