/*
 * Replaces the rules of the previous challenge with those of the new one: selection first, then
 * the dress code, then the glam requirement.
 */
#include "Presenters/DressUp/Commands/SetUpDressCodeCommand.h"

#include <span>

namespace Drapo::DressUpServices
{

SetUpDressCodeCommand::SetUpDressCodeCommand(
    std::shared_ptr<IDressCodeService> dressCodeService,
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
    std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> glamPointsService)
    : _dressCodeService(std::move(dressCodeService)), _selectedChallengeService(std::move(selectedChallengeService)),
      _glamPointsService(std::move(glamPointsService))
{
}

void SetUpDressCodeCommand::ExecuteInternal(std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge)
{
    _selectedChallengeService->SetSelectedChallenge(challenge);
    // Conditions are added, not replaced, below; without this the old challenge's conditions would
    // remain in force.
    _dressCodeService->Clear();
    if (challenge == nullptr)
    {
        // Resets the requirement, which would otherwise keep the previous challenge's value.
        _glamPointsService->SetGlamRequirement(0);
        return;
    }
    // Requirements are optional; without them the dress code stays empty, but the glam requirement
    // is still set.
    if (challenge->Requirements)
        _dressCodeService->AddNewChallengeConditions(*challenge->Requirements);
    _glamPointsService->SetGlamRequirement(challenge->GlamourPoints);
}

} // namespace Drapo::DressUpServices
