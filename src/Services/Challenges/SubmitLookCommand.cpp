/*
 * Gathers the challenge, the look and the cached model picture, in that order, and stops with an
 * exception at the first one missing, before anything is sent. The picture is then encoded and
 * given to the submit service, whose task is held while the player's defaults are updated and
 * awaited last, so its reply or failure becomes the command's own.
 */
#include "Services/Challenges/SubmitLookCommand.h"

#include "Framework/ApplicationLayer/Extensions/TextureExtension.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Texture2D.h"
#include "Services/DressUp/Look.h"

#include <utility>

namespace Drapo::ApplicationLayer::Challenges
{

SubmitLookCommand::SubmitLookCommand(std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                     std::shared_ptr<ChallengeScreen::ISubmitLookService> submitLookService,
                                     std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallengeService,
                                     std::shared_ptr<DressUpServices::IImageCacheService> imageCacheService,
                                     std::shared_ptr<UserServices::IUserData> userData,
                                     std::shared_ptr<Tutorial::ITutorialService> tutorialService)
    : _dressUpService(std::move(dressUpService)), _submitLookService(std::move(submitLookService)),
      _selectedChallengeService(std::move(selectedChallengeService)), _imageCacheService(std::move(imageCacheService)),
      _userData(std::move(userData)), _tutorialService(std::move(tutorialService))
{
}

Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> SubmitLookCommand::ExecuteInternal(Platform::Unit)
{
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    if (!challenge)
        throw Platform::InvalidOperationException("SubmitLookCommand: no challenge is selected");
    const auto look = _dressUpService->CurrentLook();
    if (!look)
        throw Platform::InvalidOperationException("SubmitLookCommand: no look is being edited");
    const auto girl = _imageCacheService->Girl();
    if (!girl)
        throw Platform::InvalidOperationException("SubmitLookCommand: no picture of the model");
    std::string image = Extensions::TextureExtension::ToBase64(*girl);

    // The look goes by reference and must stay valid until the task is done, while the challenge
    // is copied and the picture's text is moved.
    auto saved = _submitLookService->SaveAsync(*challenge, *look, std::move(image));

    // A part the look lacks is passed as its empty value: hair 12 without skin tone or make-up
    // gives a default `SkinTone`, 12 and 0.
    if (!_tutorialService->Available() && _userData->Profile() != nullptr)
        _userData->UpdateUserData(look->SkinTone() ? look->SkinTone()->Id : Shared::Models::Dressup::Bidirectional::SkinTone{},
                                  look->Hair() ? look->Hair()->Id : 0, look->MakeUp() ? look->MakeUp()->Id : 0);

    co_return co_await saved;
}

} // namespace Drapo::ApplicationLayer::Challenges
