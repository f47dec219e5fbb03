#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Sharing/ISharingService.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/ChallengeResult/ChallengeRanking.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{
class ChallengeResultDialog;
}

namespace Drapo::PresentationLayer::Views::Common::Views
{

// The share picture of an enlarged look: the background's sprite scaled to the look's height with
// the look centred on it, then the logo (when set) at half scale, `logoOffset` of the picture's
// width and height from its lower left corner. The intermediate picture is freed. Fails when a
// picture is missing.
std::shared_ptr<Platform::Engine::Texture2D> ComposeLookSharePicture(const Platform::Engine::Image& background,
                                                                     const Platform::Engine::Image& look,
                                                                     const std::optional<Platform::Engine::Sprite>& logo,
                                                                     float logoOffset);

// Shares an enlarged look: the picture of `ComposeLookSharePicture` with the share text of
// `shareKey` and the app's link, the picture freed after. A missing picture or a failure is
// logged under `logTag` ("Failed to combine screenshot for look") and shares nothing.
void ShareEnlargedLook(const Platform::Engine::Image* background, const Platform::Engine::Image* look,
                       const std::optional<Platform::Engine::Sprite>& logo, float logoOffset, const char* shareKey,
                       Api::Localization::ILocalization* localization, ::Framework::Sharing::ISharingService* sharing,
                       Platform::ILogger* logger, const char* logTag);

// A look enlarged over the current screen on its challenge's background, with its owner's name,
// its stars in the device's format and a share button; a tap on the background closes it once
// its card has entered. Successive enlargements enter from the left, then from the right, across
// the whole run, and each leaves the way it came. While it shows, the result dialog's share
// button is faded out. Main thread only.
class IncreasedVotingLookDialog : public ::Framework::Dialogs::BaseTargetDialog<ChallengeResult::LookViewModel>
{
public:
    static constexpr const char* LogTag = "IncreasedVotingLookDialog";
    static constexpr const char* ShareKey = "Gameplay/ShareAnother";
    static constexpr float LogoOffset = 0.05f;

    Platform::Engine::Ref<Platform::Engine::RectTransform> rectTransform;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> fadeImage;
    Platform::Engine::Ref<Platform::Engine::Label> score;
    Platform::Engine::Ref<Platform::Engine::Image> look;
    Platform::Engine::Ref<Platform::Engine::Image> challengeBg;
    Platform::Engine::Ref<Platform::Engine::Button> shareBtn;
    Platform::Engine::Ref<Platform::Engine::Button> closeBg;
    std::optional<Platform::Engine::Sprite> logo;
    Platform::Engine::Ref<Platform::Engine::Label> nameLabel;
    Platform::Engine::Ref<Tweeners::TweenGroup> fadeGroup;
    Platform::Engine::Ref<Tweeners::TweenGroup> leftAppear;
    Platform::Engine::Ref<Tweeners::TweenGroup> rightAppear;

    void Construct(std::shared_ptr<::Framework::Sharing::ISharingService> sharingService,
                   std::shared_ptr<Platform::ILogger> logger,
                   std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents);
    using InjectMethod = Platform::DI::Method<&IncreasedVotingLookDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    // Sets the card up and asks for its pictures; the card enters when the background has come
    // (or failed).
    Platform::Task<> Show(ChallengeResult::LookViewModel model) override;
    // Nothing while the card is entering or leaving.
    void Hide() override;
    void ShareClick();

    bool CanHide() const { return _canHide; }
    int RotateIndex() const { return _rotateIndex; }

protected:
    virtual void ShowInternal(const ChallengeResult::LookViewModel& model);
    virtual Platform::Task<> AnimateInternal();
    virtual Platform::Task<> HideInternal();

    void Start() override;
    void OnDestroy() override;

    std::shared_ptr<Platform::ILogger> Logger() const { return _logger; }

private:
    void Animate();
    static Platform::Task<> RunAnimate(Platform::Engine::Ref<IncreasedVotingLookDialog> self);
    static Platform::Task<> RunHide(Platform::Engine::Ref<IncreasedVotingLookDialog> self);
    static Platform::Task<> FindResultDialog(Platform::Engine::Ref<IncreasedVotingLookDialog> self);
    ChallengeResult::ChallengeResultDialog* ResultDialog() const;

    std::shared_ptr<::Framework::Sharing::ISharingService> _sharingService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;

    bool _canHide = false;
    int _rotateIndex = 0;
    Platform::Engine::Ref<ChallengeResult::ChallengeResultDialog> _challengeResultDialog;
    std::unique_ptr<ApplicationLayer::ImageLoader> _lookImageLoader;
    std::unique_ptr<ApplicationLayer::ImageLoader> _challengeCardImageLoader;
    std::vector<Platform::Rx::Disposable> _buttons;
};

} // namespace Drapo::PresentationLayer::Views::Common::Views
