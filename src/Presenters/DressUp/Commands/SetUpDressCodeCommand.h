/*
 * Declares the command that switches the dressing rules to a given challenge. The challenge comes
 * in as an argument and is spread over three services, so that code asking any one of them works
 * from the same challenge.
 */
#pragma once

#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IGlamPointsService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"

#include <memory>

namespace Drapo::DressUpServices
{

// Selects the challenge and puts its dress code and glam requirement in force; completes at once.
class SetUpDressCodeCommand final : public ::Framework::Core::Commands::Command<std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<IDressCodeService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService>>;

    // Parameter order matches Inject: dress code, selection, glam points.
    SetUpDressCodeCommand(std::shared_ptr<IDressCodeService> dressCodeService,
                          std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
                          std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> glamPointsService);

protected:
    // Accepts null, which deselects the challenge, clears the dress code and sets the glam
    // requirement to 0.
    void ExecuteInternal(std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) override;

private:
    // The three services are shared, not owned alone; the command keeps no state of its own, so
    // running it again simply applies the next challenge.
    std::shared_ptr<IDressCodeService> _dressCodeService;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> _glamPointsService;
};

} // namespace Drapo::DressUpServices
