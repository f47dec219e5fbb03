/*
 * Shows a voted look over its challenge card, with a share button and a background that closes it.
 * Show puts the visuals in their start state and starts two image loads: the end of the look's
 * load starts the fade, and the end of the card's load starts the entry animation. `_canHide` is
 * the gate between the two directions: it opens when the entry has ended, and Hide closes it
 * before playing the entry backwards and deactivating the object.
 */
#include "Views/Common/Views/IncreasedNotCalculatedVotingLookDialog.h"

#include "Framework/Core/Extensions/JsonExtensions.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/Common/Views/IncreasedVotingLookDialog.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Views
{

using ApplicationLayer::API::UrlPathUtils;
using Platform::Engine::Ref;

void IncreasedNotCalculatedVotingLookDialog::Construct(
    std::shared_ptr<::Framework::Sharing::ISharingService> sharingService, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _sharingService = std::move(sharingService);
    // Falls back to the default logger, so later code uses `_logger` without a null check;
    // Construct must therefore run before Show.
    _logger = logger ? std::move(logger) : Platform::DefaultLoggerShared();
    _localization = std::move(localization);
}

void IncreasedNotCalculatedVotingLookDialog::Start()
{
    BaseTargetDialog::Start();
    // Owned by the dialog, which ends them when it is destroyed: `this` is alive at every click.
    if (auto* button = shareBtn.Get())
        _buttons.push_back(button->OnClick().AddListener([this] { ShareClick(); }));
    if (auto* button = closeBg.Get())
        _buttons.push_back(button->OnClick().AddListener([this] { Hide(); }));
}

void IncreasedNotCalculatedVotingLookDialog::OnDestroy()
{
    for (auto& button : _buttons)
        button.Dispose();
    _buttons.clear();
    // Moving the pointer out leaves the member null before Dispose runs, and the loader is freed
    // at the end of the `if`.
    if (auto loader = std::move(_lookImageLoader))
        loader->Dispose();
    if (auto loader = std::move(_challengeCardImageLoader))
        loader->Dispose();
    BaseTargetDialog::OnDestroy();
}

Platform::Task<> IncreasedNotCalculatedVotingLookDialog::Show(ModelPtr model)
{
    // A rejected model leaves the dialog as it was, and the caller still gets a normally completed
    // task; the warning is the one sign of it.
    if (!model || model->LookId == Platform::Guid() || model->ChallengeUrl.empty())
    {
        _logger->LogWarning(LogTag, std::string("Failed to open dialog due to incorrect look model: ") +
                                        (model ? ::Framework::Core::Extensions::JsonExtensions::ToJsonForLog(*model)
                                               : std::string("null")));
        return Platform::Task<>::CompletedTask();
    }
    // Closed from here until the entry animation ends, so a background click while the images load
    // does nothing.
    _canHide = false;
    Platform::Task<> recorded = BaseTargetDialog::Show(model);
    (void)recorded;
    // The start state is set before the object is activated; otherwise the end state of an earlier
    // showing could be seen for a moment.
    if (auto* group = fadeGroup.Get())
        group->ResetAll();
    if (auto* name = nameLabel.Get())
        name->SetText(model->ChallengeName);
    if (auto* card = rectTransform.Get())
    {
        card->SetLocalRotation(Platform::Engine::Quaternion::Identity());
        card->SetLocalScale(Platform::Engine::Vector3::Zero());
    }
    if (auto* fade = fadeImage.Get())
        fade->SetAlpha(0.0f);
    GetGameObject().SetActive(true);

    // The loaders are the dialog's: they never call back after it disposed them.
    const auto fadeIn = [group = fadeGroup]
    {
        if (auto* live = group.Get())
            live->RunAllForce();
    };
    // Made at the first Show and reused later, so the target image is bound once and each Show
    // changes just the URL and the actions.
    if (!_lookImageLoader)
    {
        _lookImageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
        if (auto* image = look.Get())
            _lookImageLoader->Into(*image);
    }
    // An error runs the same action as success: a look that can't be loaded must not leave the
    // dialog unfaded.
    _lookImageLoader->WithUrl(UrlPathUtils::LookUrl(model->LookId))
        .WithEndAction(fadeIn)
        .WithErrorAction([fadeIn](const std::string&) { fadeIn(); })
        .StartLoading();
    if (!_challengeCardImageLoader)
    {
        _challengeCardImageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
        if (auto* image = challengeBg.Get())
            _challengeCardImageLoader->Into(*image);
    }
    // Failure counts as an end here too, because the entry animation is what opens the close gate;
    // without it the dialog could not be closed.
    const auto animate = [this] { RunAnimate(Ref<IncreasedNotCalculatedVotingLookDialog>(*this)).Forget(); };
    _challengeCardImageLoader->WithUrl(model->ChallengeUrl)
        .WithEndAction(animate)
        .WithErrorAction([animate](const std::string&) { animate(); })
        .StartLoading();
    // Completes once the loads are started, not when the dialog has become visible.
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> IncreasedNotCalculatedVotingLookDialog::RunAnimate(Ref<IncreasedNotCalculatedVotingLookDialog> self)
{
    // Closed again because the entry of an earlier Show may have opened the gate while this card
    // was loading.
    self->_canHide = false;
    bool failed = false;
    try
    {
        // With no tween set there is nothing to wait for, and the gate opens straight away.
        Platform::Task<> entry =
            self->appearanceTween ? self->appearanceTween->RunAllForceTask() : Platform::Task<>::CompletedTask();
        co_await entry;
    }
    catch (...)
    {
        failed = true;
    }
    // The dialog may have been destroyed during the wait, so `self` is tested before the log line
    // and the gate; the catch block just sets a flag for that reason.
    if (!self)
        co_return;
    if (failed)
        self->_logger->LogWarning(LogTag, "Failed to Animate Show on share look dialog without calculated results");
    // The close gate opens however the entry ended.
    self->_canHide = true;
}

void IncreasedNotCalculatedVotingLookDialog::Hide()
{
    if (!_canHide)
        return;
    // A second click during the leaving animation stops at the check above; the next entry opens
    // the gate again.
    _canHide = false;
    BaseTargetDialog::Hide();
    RunHide(Ref<IncreasedNotCalculatedVotingLookDialog>(*this)).Forget();
}

Platform::Task<> IncreasedNotCalculatedVotingLookDialog::RunHide(Ref<IncreasedNotCalculatedVotingLookDialog> self)
{
    bool failed = false;
    try
    {
        // The forced form stops the group first, so leaving starts even if the group still counts
        // as running.
        Platform::Task<> leave =
            self->appearanceTween ? self->appearanceTween->InverseAllForceTask() : Platform::Task<>::CompletedTask();
        co_await leave;
    }
    catch (...)
    {
        failed = true;
    }
    if (!self)
        co_return;
    if (failed)
        self->_logger->LogWarning(LogTag, "Failed to Hide dialog");
    // Deactivated after the animation so that it can be seen, and also when it failed, so the
    // dialog doesn't stay on screen.
    self->GetGameObject().SetActive(false);
}

void IncreasedNotCalculatedVotingLookDialog::ShareClick()
{
    // The services are lent as raw pointers; the dialog's shared pointers keep their ownership.
    ShareEnlargedLook(challengeBg.Get(), look.Get(), logo, Offset, ShareKey, _localization.get(), _sharingService.get(),
                      _logger.get(), LogTag);
}

} // namespace Drapo::PresentationLayer::Views::Common::Views
