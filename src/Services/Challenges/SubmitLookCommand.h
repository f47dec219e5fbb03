#pragma once

#include "Api/ChallengeScreen/ISubmitLookService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IImageCacheService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IUserData.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Challenges
{

// Submits the look being edited to the selected challenge with the cached model picture (as a
// Base64 PNG) and yields the server's reply. Once the submission has started, outside the
// tutorial, the look's skin tone, hair and make-up become the player's default dress-up (in
// memory; a failed submission leaves them changed; skipped while the profile is not loaded).
// Fails without a selected challenge, a current look or a picture.
class SubmitLookCommand final
    : public ::Framework::Core::Commands::AsyncCommand<Shared::Models::Events::SubmitChallengeLookEvents, Platform::Unit>
{
public:
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Drapo::DressUpServices::IDressUpService>, std::shared_ptr<ChallengeScreen::ISubmitLookService>,
        std::shared_ptr<UserServices::ISelectedChallengeService>, std::shared_ptr<DressUpServices::IImageCacheService>,
        std::shared_ptr<UserServices::IUserData>, std::shared_ptr<Tutorial::ITutorialService>>;

    SubmitLookCommand(std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                      std::shared_ptr<ChallengeScreen::ISubmitLookService> submitLookService,
                      std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallengeService,
                      std::shared_ptr<DressUpServices::IImageCacheService> imageCacheService,
                      std::shared_ptr<UserServices::IUserData> userData,
                      std::shared_ptr<Tutorial::ITutorialService> tutorialService);

protected:
    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> ExecuteInternal(Platform::Unit) override;

private:
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<ChallengeScreen::ISubmitLookService> _submitLookService;
    std::shared_ptr<UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<DressUpServices::IImageCacheService> _imageCacheService;
    std::shared_ptr<UserServices::IUserData> _userData;
    std::shared_ptr<Tutorial::ITutorialService> _tutorialService;
};

} // namespace Drapo::ApplicationLayer::Challenges
