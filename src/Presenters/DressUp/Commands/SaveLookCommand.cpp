/*
 * Takes a snapshot of the current look and files it under the selected challenge's id, asking both
 * services at the moment of execution.
 */
#include "Presenters/DressUp/Commands/SaveLookCommand.h"

namespace Drapo::DressUpServices
{

SaveLookCommand::SaveLookCommand(std::shared_ptr<IDressUpService> dressUpService,
                                 std::shared_ptr<ISaveLookService> saveLookService,
                                 std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService)
    : _dressUpService(std::move(dressUpService)), _saveLookService(std::move(saveLookService)),
      _selectedChallengeService(std::move(selectedChallengeService))
{
}

void SaveLookCommand::ExecuteInternal()
{
    const auto look = _dressUpService->CurrentLook();
    // The look is dereferenced below, so this check must stay ahead of the save.
    if (look == nullptr)
        return;
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    // Challenge 42 saves under 42; no selection saves under -1.
    _saveLookService->Save(challenge != nullptr ? challenge->Id : -1, *look);
}

} // namespace Drapo::DressUpServices
