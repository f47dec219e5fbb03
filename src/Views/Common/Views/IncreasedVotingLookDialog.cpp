/*
 * Shows a look enlarged, plays its card in and out, and shares a picture built from the two
 * sprites on screen. Show resets the card and starts two loads: the look's load fades the group
 * in, the background's load starts the entry, and both go on after a load error too. `_canHide` is
 * closed by Show, opened once the entry has ended, and closed again by Hide. `_rotateIndex` is
 * advanced by an entry and read by the exit that follows, so the two must stay in that order. The
 * coroutines hold the dialog through a Ref and test it after a wait before they touch a member.
 */
#include "Views/Common/Views/IncreasedVotingLookDialog.h"

#include "Framework/ApplicationLayer/Links.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/ChallengeResult/ChallengeResultDialog.h"
#include "Views/Common/ScreenshotUtils.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Views
{

using ApplicationLayer::API::UrlPathUtils;
using Platform::Engine::Ref;

std::shared_ptr<Platform::Engine::Texture2D> ComposeLookSharePicture(const Platform::Engine::Image& background,
                                                                     const Platform::Engine::Image& look,
                                                                     const std::optional<Platform::Engine::Sprite>& logo,
                                                                     float logoOffset)
{
    const auto& bg = background.Sprite();
    const auto& front = look.Sprite();
    // The height is tested here because it is the divisor of the scale below.
    if (!bg || !bg->Texture() || !front || !front->Texture() || bg->Texture()->Height() <= 0)
        throw Platform::InvalidOperationException("The look or its background has no picture to share.");
    // The cast comes before the division, which would otherwise drop the fraction: a look 1024
    // high on a background 2048 high gives 0.5.
    const float scale = static_cast<float>(front->Texture()->Height()) / static_cast<float>(bg->Texture()->Height());
    auto combined = ScreenshotUtils::CombineUIScreenshot(*bg, *front, scale, false);
    // Without a logo the first picture is the result, and the caller has to destroy it.
    if (!logo || !logo->Texture())
        return combined;
    auto stamped = ScreenshotUtils::CombineUIScreenshot(*combined, *logo->Texture(), 0.5f, logoOffset, logoOffset);
    // The unstamped picture is no longer needed once the stamped one exists; it has to live until
    // then, as the stamping reads it.
    combined->Destroy();
    return stamped;
}

void ShareEnlargedLook(const Platform::Engine::Image* background, const Platform::Engine::Image* look,
                       const std::optional<Platform::Engine::Sprite>& logo, float logoOffset, const char* shareKey,
                       Api::Localization::ILocalization* localization, ::Framework::Sharing::ISharingService* sharing,
                       Platform::ILogger* logger, const char* logTag)
{
    try
    {
        // Without localization the text is empty, and the message is then a line break followed by
        // the link.
        const std::string text = localization ? localization->GetLocalization(shareKey) : std::string();
        // Thrown inside the try, so a missing picture is logged in the same way as a failed
        // composition.
        if (!background || !look)
            throw Platform::InvalidOperationException("The dialog has no pictures to share.");
        auto shared = ComposeLookSharePicture(*background, *look, logo, logoOffset);
        if (sharing)
            sharing->Share(
                ::Framework::Sharing::SharingModel(shared, std::string(), text + "\n" + ApplicationLayer::Links::AppLink));
        // Reached with or without a sharing service, since the picture has been composed in both
        // cases.
        shared->Destroy();
    }
    catch (...)
    {
        Framework::Logger::LoggerExtensions::LogErrorException(logger, logTag, std::current_exception(),
                                                               "Failed to combine screenshot for look");
    }
}

void IncreasedVotingLookDialog::Construct(std::shared_ptr<::Framework::Sharing::ISharingService> sharingService,
                                          std::shared_ptr<Platform::ILogger> logger,
                                          std::shared_ptr<Api::Localization::ILocalization> localization,
                                          std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                          std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents)
{
    _sharingService = std::move(sharingService);
    // A null logger is replaced here because the animation coroutines call `_logger` without a
    // test. The other services may stay null and are tested where they are used.
    _logger = logger ? std::move(logger) : Platform::DefaultLoggerShared();
    _localization = std::move(localization);
    _dialoguesSystem = std::move(dialoguesSystem);
    _gameEvents = std::move(gameEvents);
}

void IncreasedVotingLookDialog::Start()
{
    BaseTargetDialog::Start();
    // Owned by the dialog, which ends them when it is destroyed: `this` is alive at every click.
    if (auto* button = shareBtn.Get())
        _buttons.push_back(button->OnClick().AddListener([this] { ShareClick(); }));
    if (auto* button = closeBg.Get())
        _buttons.push_back(button->OnClick().AddListener([this] { Hide(); }));
    // Runs in the background, so the start does not wait for the result dialog.
    FindResultDialog(Ref<IncreasedVotingLookDialog>(*this)).Forget();
}

Platform::Task<> IncreasedVotingLookDialog::FindResultDialog(Ref<IncreasedVotingLookDialog> self)
{
    if (!self->_dialoguesSystem)
        co_return;
    std::exception_ptr failure;
    try
    {
        auto got = self->_dialoguesSystem->Get<ChallengeResult::ChallengeResultDialog>();
        Ref<ChallengeResult::ChallengeResultDialog> dialog = co_await got;
        // This dialog may have been destroyed during the wait, so the member is written only if it
        // is still there.
        if (self)
            self->_challengeResultDialog = dialog;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Without the result dialog the share button simply stays as it is.
    if (failure && self)
        Framework::Logger::LoggerExtensions::LogWarningException(self->_logger.get(), LogTag, failure,
                                                                 "The result dialog could not be found");
}

ChallengeResult::ChallengeResultDialog* IncreasedVotingLookDialog::ResultDialog() const
{
    // The lookup at the start may not have ended when the first card enters.
    if (auto* found = _challengeResultDialog.Get())
        return found;
    // The answer is not stored, so the question is asked again until the lookup has filled the
    // member. Callers must expect null.
    return _dialoguesSystem ? _dialoguesSystem->Loaded<ChallengeResult::ChallengeResultDialog>() : nullptr;
}

void IncreasedVotingLookDialog::OnDestroy()
{
    for (auto& button : _buttons)
        button.Dispose();
    _buttons.clear();
    // Moving the loader out leaves the member empty, and the loader is freed at the end of this
    // if. It is disposed first because the background loader's callbacks capture `this`.
    if (auto loader = std::move(_lookImageLoader))
        loader->Dispose();
    if (auto loader = std::move(_challengeCardImageLoader))
        loader->Dispose();
    BaseTargetDialog::OnDestroy();
}

// Does nothing here; a subclass can add its own set-up, which runs before the fade group is reset
// and the card becomes active.
void IncreasedVotingLookDialog::ShowInternal(const ChallengeResult::LookViewModel&)
{
}

Platform::Task<> IncreasedVotingLookDialog::Show(ChallengeResult::LookViewModel model)
{
    try
    {
        // Closed before anything loads, so a tap on the background does nothing until the entry
        // has ended.
        _canHide = false;
        Platform::Task<> recorded = BaseTargetDialog::Show(model);
        (void)recorded;
        ShowInternal(model);
        if (auto* group = fadeGroup.Get())
            group->ResetAll();
        if (auto* name = nameLabel.Get())
            name->SetText(model.Name);
        if (auto* card = rectTransform.Get())
        {
            // Undoes what an earlier entry or exit left on the card. This and the zero alpha are
            // set before the object becomes active, so the old state is not seen.
            card->SetLocalRotation(Platform::Engine::Quaternion::Identity());
            card->SetLocalScale(Platform::Engine::Vector3::Zero());
        }
        if (auto* fade = fadeImage.Get())
            fade->SetAlpha(0.0f);
        GetGameObject().SetActive(true);
        if (auto* stars = score.Get())
            stars->SetText(ChallengeResult::StarsInCulture(model.Value));

        // The loaders are the dialog's: they never call back after it disposed them.
        const auto fadeIn = [group = fadeGroup]
        {
            // The callback holds the group through a Ref, so a group destroyed during the load is
            // skipped.
            if (auto* live = group.Get())
                live->RunAllForce();
        };
        // The loader is made by the first Show and kept; later ones change just the address, and
        // the target image stays bound.
        if (!_lookImageLoader)
        {
            _lookImageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
            if (auto* image = look.Get())
                _lookImageLoader->Into(*image);
        }
        // An error runs the same fade, so a look that cannot be loaded does not leave the group at
        // its reset state.
        _lookImageLoader->WithUrl(UrlPathUtils::LookUrl(model.LookId))
            .WithEndAction(fadeIn)
            .WithErrorAction([fadeIn](const std::string&) { fadeIn(); })
            .StartLoading();
        if (!_challengeCardImageLoader)
        {
            _challengeCardImageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
            if (auto* image = challengeBg.Get())
                _challengeCardImageLoader->Into(*image);
        }
        // The error path must animate as well: `_canHide` is set to true nowhere but in
        // RunAnimate, so without it a failed background could not be closed.
        _challengeCardImageLoader->WithUrl(model.ChallengeUrl)
            .WithEndAction([this] { Animate(); })
            .WithErrorAction([this](const std::string&) { Animate(); })
            .StartLoading();
    }
    catch (...)
    {
        Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), std::current_exception(),
                                                               "Increased voting look dialog show failed");
    }
    // Completed at once, also after a caught failure: awaiting Show does not wait for the pictures
    // or the entry.
    return Platform::Task<>::CompletedTask();
}

void IncreasedVotingLookDialog::Animate()
{
    RunAnimate(Ref<IncreasedVotingLookDialog>(*this)).Forget();
}

Platform::Task<> IncreasedVotingLookDialog::RunAnimate(Ref<IncreasedVotingLookDialog> self)
{
    self->_canHide = false;
    if (auto* result = self->ResultDialog())
        result->HideShareButton(0.675f);
    bool failed = false;
    try
    {
        // Inside the try because a subclass's AnimateInternal can throw before it returns a task,
        // not just while it is awaited.
        Platform::Task<> entry = self->AnimateInternal();
        co_await entry;
    }
    catch (...)
    {
        // Just noted here, because the logger is reached through `self`, which has to be tested
        // first.
        failed = true;
    }
    if (!self)
        co_return;
    if (failed)
        self->_logger->LogWarning(LogTag, "Failed to play Show animation");
    // The close gate opens however the entry ended.
    self->_canHide = true;
}

Platform::Task<> IncreasedVotingLookDialog::AnimateInternal()
{
    // The old value picks the side: the first entry takes 0 and enters from the left, leaving 1;
    // the second takes 1 and enters from the right, leaving 2.
    const int taken = _rotateIndex++;
    const Ref<Tweeners::TweenGroup>& entry = taken % 2 == 0 ? leftAppear : rightAppear;
    if (auto* group = entry.Get())
        return group->RunAllForceTask();
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> IncreasedVotingLookDialog::HideInternal()
{
    // The entry has already advanced the index, so the parity is turned round: 1 after the first
    // entry gives left again, 2 after the second gives right.
    const Ref<Tweeners::TweenGroup>& entry = _rotateIndex % 2 == 1 ? leftAppear : rightAppear;
    if (auto* group = entry.Get())
        return group->InverseAllForceTask();
    return Platform::Task<>::CompletedTask();
}

void IncreasedVotingLookDialog::Hide()
{
    if (!_canHide)
        return;
    // Closed before the exit starts, so a second tap cannot start another one.
    _canHide = false;
    BaseTargetDialog::Hide();
    RunHide(Ref<IncreasedVotingLookDialog>(*this)).Forget();
}

Platform::Task<> IncreasedVotingLookDialog::RunHide(Ref<IncreasedVotingLookDialog> self)
{
    bool failed = false;
    try
    {
        Platform::Task<> leave = self->HideInternal();
        co_await leave;
    }
    catch (...)
    {
        failed = true;
    }
    if (!self)
        co_return;
    if (failed)
        self->_logger->LogWarning(LogTag, "Failed to play Hide animation");
    else if (auto* result = self->ResultDialog())
        result->ShowShareButton();
    // Runs after a failed animation too, so the dialog does not stay on screen.
    self->GetGameObject().SetActive(false);
}

void IncreasedVotingLookDialog::ShareClick()
{
    const auto& model = Target();
    // Sent before the picture is composed, so it counts the tap even when sharing then fails.
    if (_gameEvents)
        _gameEvents->TrackShare("challenge_look", model.ChallengeId);
    ShareEnlargedLook(challengeBg.Get(), look.Get(), logo, LogoOffset, ShareKey, _localization.get(), _sharingService.get(),
                      _logger.get(), LogTag);
}

} // namespace Drapo::PresentationLayer::Views::Common::Views
