/*
 * Shows a challenge's result in a dialog that slides in, lists the ranked looks, offers sharing
 * and slides out again. Show fills the parts from the response and hands it to the base dialog,
 * whose Target later feeds Model and ShareClick. Hide starts the Close task, and `_closing` keeps
 * a second one from starting while the slide runs. Close and ShareAtEndOfFrame hold a Ref to the
 * dialog and test it again after their wait, since the dialog may be destroyed meanwhile.
 */
#include "Views/ChallengeResult/ChallengeResultDialog.h"

#include "Framework/ApplicationLayer/Links.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Platform/Tasks/Waits.h"
#include "Services/Cache/UrlPathUtils.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

using ApplicationLayer::API::UrlPathUtils;
using Platform::Engine::Ref;
using Shared::Models::Rewards::Responses::UserChallengeResponse;

void ChallengeResultDialog::Construct(std::shared_ptr<::Framework::Screenshot::IScreenshotService> screenshotService,
                                      std::shared_ptr<::Framework::Sharing::ISharingService> sharingService,
                                      std::shared_ptr<Api::Localization::ILocalization> localization,
                                      std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                                      std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                                      std::shared_ptr<::Framework::Device::IVibrationService> vibration,
                                      std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                                      std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                                      std::shared_ptr<Platform::ILogger> logger)
{
    _screenshotService = std::move(screenshotService);
    _sharingService = std::move(sharingService);
    _localization = std::move(localization);
    _tutorialService = std::move(tutorialService);
    _gameEvents = std::move(gameEvents);
    _vibration = std::move(vibration);
    _userData = std::move(userData);
    _tutorialEvents = std::move(tutorialEvents);
    _logger = std::move(logger);
}

void ChallengeResultDialog::Start()
{
    BaseTargetDialog::Start();
    // Owned by the dialog, which ends them when it is destroyed: `this` is alive at every click.
    if (auto* button = shareButton.Get())
        _buttons.push_back(button->OnClick().AddListener([this] { ShareClick(); }));
    if (auto* button = okButton.Get())
        _buttons.push_back(button->OnClick().AddListener(
            [this]
            {
                if (_vibration)
                    _vibration->LightTouch();
                Hide();
            }));
    // A tap locks the button, and the next Show with a response sets it again from the unclaimed
    // rewards.
    if (auto* button = getRewardButton.Get())
        _buttons.push_back(button->OnClick().AddListener(
            [this]
            {
                if (auto* gift = getRewardButton.Get())
                    gift->SetInteractable(false);
            }));
}

void ChallengeResultDialog::OnEnable()
{
    BaseTargetDialog::OnEnable();
    // Made anew at each enabling, replacing the previous component; SlideIn and Close skip the
    // slide when there is none.
    _animationComponent = std::make_unique<Common::Dialogs::Animation::RightAppearAnimationComponent>(
        static_cast<Platform::Engine::RectTransform&>(GetTransform()), _logger ? _logger : Platform::DefaultLoggerShared());
}

void ChallengeResultDialog::OnDestroy()
{
    // The listeners capture `this`, so they end here, before the base is torn down.
    for (auto& button : _buttons)
        button.Dispose();
    _buttons.clear();
    if (auto* group = shareCanvasGroup.Get())
        Platform::Engine::Tweens::Kill(group);
    BaseTargetDialog::OnDestroy();
}

Platform::Task<> ChallengeResultDialog::Show(ResponsePtr response)
{
    if (_tutorialEvents)
        _tutorialEvents->TrackTutorialVotingResultsPlaceOpen();
    if (auto* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
    _closing = false;
    if (response)
    {
        const auto& challenge = response->Challenge().Get();
        // The challenge name is escaped so that characters in it are not read as rich-text tags.
        if (auto* title = challengeName.Get())
            title->SetText(_localization ? _localization->GetLocalizationWithDefaultParams(
                                               TitleKey, {Platform::Engine::RichText::Escape(challenge.Name.Get())})
                                         : std::string());
        if (auto* card = imageCard.Get())
            card->Show(UrlPathUtils::GetChallengeCardPath(challenge.Id));
        const auto& result = response->Result();
        // One unclaimed reward is enough: claimed, unclaimed, claimed gives true, while no result,
        // a null list or an empty list gives false.
        bool unclaimed = false;
        if (result && !result->UserRewardModels.IsNull())
            for (const auto& reward : *result->UserRewardModels)
                unclaimed = unclaimed || !reward.Claimed;
        if (auto* gift = getRewardButton.Get())
        {
            gift->SetInteractable(unclaimed);
            // The image's raycast target follows the button, so a locked gift's image takes no
            // touches either.
            if (auto* image = gift->GetGameObject().GetComponent<Platform::Engine::Image>())
                image->SetRaycastTarget(unclaimed);
        }
        if (auto* star = starComponent.Get())
            star->Show(BigStarModel{{BonusModel{VotingBonus, result ? result->Stars : 0.0}}});
        SetupLooks(*response);
    }
    ShowShareButton();
    // The response is moved away here, so everything that reads it comes earlier.
    Platform::Task<> recorded = BaseTargetDialog::Show(std::move(response));
    (void)recorded;
    // Activated before the slide, because OnEnable creates the component that SlideIn plays.
    GetGameObject().SetActive(true);
    return SlideIn(Ref<ChallengeResultDialog>(*this));
}

Platform::Task<> ChallengeResultDialog::SlideIn(Ref<ChallengeResultDialog> self)
{
    if (!self || !self->_animationComponent)
        co_return;
    Platform::Task<> slide = self->_animationComponent->ShowExternal();
    co_await slide;
}

void ChallengeResultDialog::SetupLooks(const UserChallengeResponse& response)
{
    // This local keeps the profile alive for RankLooks, which takes a plain pointer and does not
    // store it.
    const auto profile = _userData ? _userData->Profile() : nullptr;
    std::vector<LookViewModel> looks = RankLooks(response, profile.get(), _logger.get());
    const auto& result = response.Result();
    // Places count from 0: place 0 is labelled 1, and a response without a result is labelled 1 as
    // well.
    _userPlace = result ? result->Place : 0;
    if (auto* place = placeLabel.Get())
        place->SetPlace(_userPlace + 1);
    if (auto* strip = looksView.Get())
        strip->Show(looks);
}

std::shared_ptr<const ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel> ChallengeResultDialog::Model() const
{
    if (!Target())
        return nullptr;
    return std::make_shared<const ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel>(
        ApplicationLayer::ChallengeScreen::ChallengeResultDialogModel{Target()});
}

void ChallengeResultDialog::Hide()
{
    // Ignores a call when the dialog is not showing or is already sliding out, so two quick taps
    // on `okButton` close it once.
    if (!IsShowing() || _closing)
        return;
    _closing = true;
    Close(Ref<ChallengeResultDialog>(*this)).Forget();
}

Platform::Task<> ChallengeResultDialog::Close(Ref<ChallengeResultDialog> self)
{
    self->HideProgress();
    if (self->_animationComponent)
    {
        // A failed slide is logged by the component and the close goes on.
        Platform::Task<> slide = self->_animationComponent->HideExternal(LogTag);
        co_await slide;
    }
    // The slide can outlast the dialog, and the steps below use its members.
    if (!self)
        co_return;
    self->GetGameObject().SetActive(false);
    self->_closing = false;
    // The qualified name calls the base version; a plain Hide() would run this class's override,
    // which is what starts Close.
    self->BaseTargetDialog::Hide();
    if (auto* strip = self->looksView.Get())
        strip->Hide();
    if (self->_tutorialEvents)
        self->_tutorialEvents->TrackTutorialVotingResultsClose();
    // The tutorial step is completed last, when the dialog is already hidden and its close event
    // tracked.
    if (self->_tutorialService && self->_tutorialService->Available())
        self->_tutorialService->CompleteStep(ApplicationLayer::Tutorial::ITutorialService::Step::TutorialComplete);
}

void ChallengeResultDialog::ShowShareButton()
{
    if (auto* group = shareCanvasGroup.Get())
    {
        // A fade from HideShareButton may still be running and would pull the alpha back towards
        // 0.
        Platform::Engine::Tweens::Kill(group);
        group->SetAlpha(1.0f);
    }
}

void ChallengeResultDialog::HideShareButton(float animSpeed)
{
    auto* live = shareCanvasGroup.Get();
    if (!live)
        return;
    Platform::Engine::Tweens::Kill(live);
    // The tween callbacks hold a Ref rather than `live`, so a group destroyed during the fade is
    // skipped instead of used.
    const Ref<Platform::Engine::CanvasGroup> group = shareCanvasGroup;
    auto tween = Platform::Engine::Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                                     [group](float value)
                                                     {
                                                         if (auto* target = group.Get())
                                                             target->SetAlpha(value);
                                                     },
                                                     0.0f, animSpeed * 0.5f);
    // The target is what lets Tweens::Kill find this fade in ShowShareButton and OnDestroy. The
    // fade lasts half of `animSpeed`: 0.6 gives 0.3.
    tween.SetTarget(live);
}

void ChallengeResultDialog::ShowProgress(float rotatingSpeed)
{
    if (auto* spinner = loader.Get())
        spinner->ShowProgress(rotatingSpeed);
}

void ChallengeResultDialog::HideProgress()
{
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
}

void ChallengeResultDialog::ShareClick()
{
    const ResponsePtr& response = Target();
    if (!response)
        return;
    const auto& result = response->Result();
    const char* key = ShareMessages[static_cast<size_t>(
        Platform::Engine::Random::Range(0, static_cast<int32_t>(ShareMessages.size())))];
    Platform::Text::OrderedMap<std::string, std::string> values;
    values.Add("value", StarsInCulture(result ? result->Stars : 0.0));
    std::string text = _localization ? _localization->GetLocalizationWithParams(key, values) : std::string();
    if (_gameEvents)
        _gameEvents->TrackShare("challenge_result", response->Challenge().Get().Id);
    // Scrolled before the two points are read, so that they are measured with the content where
    // the picture will show it.
    if (auto* scroll = scrollRect.Get())
        scroll->SetNormalizedPosition({0.0f, 0.9f});
    // The dialog canvas is an overlay: its world space is the screen's pixels.
    const float start =
        lowPoint ? Platform::Engine::RectTransformUtility::WorldToScreenPoint(lowPoint->Position()).y : 0.0f;
    // Without `highPoint` the top equals the start and the height is 0; points at 400 and 1500
    // give a height of 1100.
    const float top =
        highPoint ? Platform::Engine::RectTransformUtility::WorldToScreenPoint(highPoint->Position()).y : start;
    ShareAtEndOfFrame(Ref<ChallengeResultDialog>(*this), std::move(text), start, static_cast<int>(top - start)).Forget();
}

Platform::Task<> ChallengeResultDialog::ShareAtEndOfFrame(Ref<ChallengeResultDialog> self, std::string text,
                                                          float start, int height)
{
    // Waiting for the end of the frame lets the scrolled content be drawn before the picture is
    // taken; the token ties the wait to the dialog's life.
    Platform::Task<> frame = Platform::WaitForEndOfFrame(self->DestroyCancellationToken());
    co_await frame;
    if (!self || !self->_screenshotService || !self->_sharingService)
        co_return;
    auto picture = self->_screenshotService->RectScreenshot({0.0f, start}, Platform::Engine::Screen::Width(), height);
    // Share is called even when the picture is null, with the text, a new line and the app link.
    self->_sharingService->Share(::Framework::Sharing::SharingModel(
        picture, std::string(), text + "\n" + ApplicationLayer::Links::AppLink));
    if (picture)
        picture->Destroy();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
