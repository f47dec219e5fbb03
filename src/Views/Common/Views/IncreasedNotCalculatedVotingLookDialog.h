/*
 * Declares a dialog that displays one read-only look model, which it receives through a shared
 * pointer. The services come in through Construct, the pieces of the layout are public references,
 * and the close gate, picture loaders and button listeners are private state. Show and Hide are
 * the entry points; the two private coroutines beside them take the dialog as a Ref, because an
 * animation can outlast the dialog it belongs to.
 */
#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Sharing/ISharingService.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/ChallengeResult/LookViewWithoutResultsModel.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Views
{

// The player's own submitted look enlarged while its results are not calculated yet: the look on
// its challenge's background with the challenge's name and a share button; a tap on the
// background closes it once its card has entered. A model without a look or a background opens
// nothing. Main thread only.
class IncreasedNotCalculatedVotingLookDialog
    : public ::Framework::Dialogs::BaseTargetDialog<std::shared_ptr<const ChallengeResult::LookViewWithoutResultsModel>>
{
public:
    using ModelPtr = std::shared_ptr<const ChallengeResult::LookViewWithoutResultsModel>;

    static constexpr const char* LogTag = "IncreasedNotCalculatedVotingLookDialog";
    static constexpr const char* ShareKey = "Gameplay/ShareAnother";
    static constexpr float Offset = 0.05f;

    Platform::Engine::Ref<Platform::Engine::RectTransform> rectTransform;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> fadeImage;
    Platform::Engine::Ref<Platform::Engine::Image> look;
    Platform::Engine::Ref<Platform::Engine::Image> challengeBg;
    Platform::Engine::Ref<Platform::Engine::Button> shareBtn;
    Platform::Engine::Ref<Platform::Engine::Button> closeBg;
    // Optional, so the dialog can be set up without a logo.
    std::optional<Platform::Engine::Sprite> logo;
    Platform::Engine::Ref<Platform::Engine::Label> nameLabel;
    Platform::Engine::Ref<Tweeners::TweenGroup> fadeGroup;
    Platform::Engine::Ref<Tweeners::TweenGroup> appearanceTween;

    void Construct(std::shared_ptr<::Framework::Sharing::ISharingService> sharingService,
                   std::shared_ptr<Platform::ILogger> logger,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod =
        Platform::DI::Method<&IncreasedNotCalculatedVotingLookDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    // The pointer is taken by value, so the call holds its own share of the model while it runs.
    Platform::Task<> Show(ModelPtr model) override;
    void Hide() override;
    void ShareClick();

    bool CanHide() const { return _canHide; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Static with a Ref by value: the parameter is copied into the coroutine frame, so the body
    // can test after a wait whether the dialog still exists. A member coroutine would keep a bare
    // `this`.
    static Platform::Task<> RunAnimate(Platform::Engine::Ref<IncreasedNotCalculatedVotingLookDialog> self);
    static Platform::Task<> RunHide(Platform::Engine::Ref<IncreasedNotCalculatedVotingLookDialog> self);

    std::shared_ptr<::Framework::Sharing::ISharingService> _sharingService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Api::Localization::ILocalization> _localization;

    // Starts closed, so CanHide() is false on a dialog that has not been shown yet.
    bool _canHide = false;
    // The loaders belong to this dialog alone and are empty until one is made.
    std::unique_ptr<ApplicationLayer::ImageLoader> _lookImageLoader;
    std::unique_ptr<ApplicationLayer::ImageLoader> _challengeCardImageLoader;
    // Holds the listeners' subscriptions so that they can be ended together.
    std::vector<Platform::Rx::Disposable> _buttons;
};

} // namespace Drapo::PresentationLayer::Views::Common::Views
