#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/ChallengeScreen/ChallengeResultDialogModel.h"
#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Progress/IProgress.h"
#include "Api/Screenshot/IScreenshotService.h"
#include "Api/Sharing/ISharingService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IUserData.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Tasks/Task.h"
#include "Views/ChallengeResult/ChallengeResultViews.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"
#include "Views/Loading/Loader.h"

#include <array>
#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// The last screen of a finished challenge's results: the challenge's name and card, the big star
// with the stars the look earned, the player's place as the server gave it and the strip of the
// group's looks, best first, snapped to the player's own. It slides in from the right and out
// again; the share button shares a shot of the part between the two markers with a text. The
// close (the close button, the OK button after its light tap, the back key) slides it out, gives
// the rows back and, during the tutorial, completes the tutorial on the client. Challenge and
// player names are shown as plain text. Main thread only.
class ChallengeResultDialog
    : public ::Framework::Dialogs::BaseTargetDialog<
          std::shared_ptr<const Shared::Models::Rewards::Responses::UserChallengeResponse>>,
      public ApplicationLayer::ChallengeScreen::IChallengeResultDialog,
      public ApplicationLayer::IProgress
{
public:
    using ResponsePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::UserChallengeResponse>;

    static constexpr const char* LogTag = "ChallengeResultDialog";
    static constexpr const char* TitleKey = "DialogPopups/ChallengeResult_ChallengeName";
    static constexpr const char* VotingBonus = "Voting";
    static constexpr std::array<const char*, 3> ShareMessages{"Gameplay/ShareScore1", "Gameplay/ShareScore2",
                                                              "Gameplay/ShareScore3"};

    Platform::Engine::Ref<Platform::Engine::Label> challengeName;
    Platform::Engine::Ref<BigStarComponent> starComponent;
    Platform::Engine::Ref<LooksView> looksView;
    Platform::Engine::Ref<ChallengeImageCard> imageCard;
    Platform::Engine::Ref<Platform::Engine::Button> shareButton;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> shareCanvasGroup;
    Platform::Engine::Ref<Platform::Engine::Button> okButton;
    Platform::Engine::Ref<PlaceLabel> placeLabel;
    Platform::Engine::Ref<Loading::Loader> loader;
    Platform::Engine::Ref<Platform::Engine::Button> getRewardButton;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::RectTransform> lowPoint;
    Platform::Engine::Ref<Platform::Engine::RectTransform> highPoint;

    void Construct(std::shared_ptr<::Framework::Screenshot::IScreenshotService> screenshotService,
                   std::shared_ptr<::Framework::Sharing::ISharingService> sharingService,
                   std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                   std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                   std::shared_ptr<::Framework::Device::IVibrationService> vibration,
                   std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&ChallengeResultDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    // Fills the dialog and completes when it has slid in.
    Platform::Task<> Show(ResponsePtr response) override;
    // Slides out, then closes; returns at once (nothing while it is not showing).
    void Hide() override;
    const ResponsePtr& Response() const { return Target(); }

    // The router's handle.
    bool IsShowing() const override { return BaseTargetDialog::IsShowing(); }
    void DontEnableChallengeScreenOnHide() override {}
    void EnableChallengeScreenOnHide() override {}
    std::shared_ptr<const ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel> Model() const override;

    void ShowShareButton();
    // Fades the share button out over `animSpeed` × 0.5 seconds.
    void HideShareButton(float animSpeed);
    void ShowProgress(float rotatingSpeed) override;
    void HideProgress() override;

    // The share button's action: the text, the event, the scroll, then at the end of the frame the
    // shot between the markers goes to the share sheet.
    void ShareClick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetupLooks(const Shared::Models::Rewards::Responses::UserChallengeResponse& response);
    static Platform::Task<> SlideIn(Platform::Engine::Ref<ChallengeResultDialog> self);
    static Platform::Task<> Close(Platform::Engine::Ref<ChallengeResultDialog> self);
    static Platform::Task<> ShareAtEndOfFrame(Platform::Engine::Ref<ChallengeResultDialog> self, std::string text,
                                              float start, int height);

    std::shared_ptr<::Framework::Screenshot::IScreenshotService> _screenshotService;
    std::shared_ptr<::Framework::Sharing::ISharingService> _sharingService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
    std::shared_ptr<Platform::ILogger> _logger;

    int _userPlace = 0;
    bool _closing = false;
    std::unique_ptr<Common::Dialogs::Animation::RightAppearAnimationComponent> _animationComponent;
    std::vector<Platform::Rx::Disposable> _buttons;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
