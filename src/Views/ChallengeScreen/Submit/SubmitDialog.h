#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/DressUp/IImageCacheService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Framework/Timers/IChallengeNotificationService.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/AspectRatioFitter.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RawImage.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogAdsStage.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Gifts/GiftView.h"

#include <array>
#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

// The last screen before a look is sent and the first after it was accepted: a fresh picture of
// the model, the challenge's name and pictures, the entering reward, the time to the results,
// the dress-code line, the bonuses, the look's value and the send button. After an accepted
// submission `AnimateSubmitPanel` shows the result text (the tutorial, or no video to offer: the
// dialog stays until the continue button) or offers a video, then closes. The end of the
// challenge's submissions closes it at once in any state. It keeps the challenge it last showed
// for `ShowWithOldModel`. Server texts show as plain text. Main thread only.
class SubmitDialog : public ::Framework::Dialogs::BaseTargetDialog<
                         std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>>
{
public:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;

    static constexpr const char* LogTag = "SubmitDialog";
    static constexpr float HideDelay = 0.3f;
    static constexpr const char* MessageKey = "UI/SubmitResultDialogMessage";
    static constexpr const char* SendLookKey = "DialogPopups/SubmitDialogSendLook";
    // The second stands twice: it is drawn twice as often as each of the others.
    static constexpr std::array<const char*, 6> PraiseKeys{
        "DialogPopups/Great look",  "DialogPopups/Awesome stuff", "DialogPopups/Awesome stuff",
        "DialogPopups/Nice design!", "DialogPopups/Cool look!",    "DialogPopups/Good job!"};

    Platform::Engine::Ref<Platform::Engine::Button> cancelButton;
    Platform::Engine::Ref<Platform::Engine::Button> animateButton;
    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> reward;
    Platform::Engine::Ref<Platform::Engine::RawImage> girlRawImage;
    Platform::Engine::Ref<Platform::Engine::Image> girlBg;
    Platform::Engine::Ref<Platform::Engine::Image> bgImage;
    Platform::Engine::Ref<Platform::Engine::AspectRatioFitter> aspectRatioFitter;
    Platform::Engine::Ref<Gifts::GiftView> giftView;
    Platform::Engine::Ref<Platform::Engine::Label> message;
    Platform::Engine::Ref<Platform::Engine::Label> congratsText;
    Platform::Engine::Ref<Platform::Engine::Label> greatJobText;
    float animSpeed = 0.25f;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> dialogCanvasGroup;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> viewCanvasGroup;
    std::vector<Platform::Engine::Ref<Platform::Engine::CanvasGroup>> bottomCanvasGroups;
    Platform::Engine::Ref<Platform::Engine::GameObject> fadeBg;
    Platform::Engine::Ref<Platform::Engine::GameObject> submitResultText;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showTweens;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> displaceTweens;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideTweens;
    Platform::Engine::Ref<SubmitDialogAdsStage> adsStage;
    Platform::Engine::Ref<Platform::Engine::GameObject> tutorialWaves;

    void Construct(std::shared_ptr<ApplicationLayer::DressUpServices::IImageCacheService> imageCache,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
                   std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
                   std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                   std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyView,
                   std::shared_ptr<::Framework::Timers::IChallengeNotificationService> challengeNotifications,
                   std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> extraRewardsFlow,
                   std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge);
    using InjectMethod = Platform::DI::Method<&SubmitDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    // Fills and shows the dialog; completes once it holds the challenge (the fades go on).
    Platform::Task<> Show(ChallengePtr target) override;
    // Shows the challenge it showed last; nothing when it never showed one.
    Platform::Task<> ShowWithOldModel();
    bool HasOldModel() const { return _model != nullptr; }
    const ChallengePtr& OldModel() const { return _model; }

    // Fades out after `HideDelay`, then closes; returns at once.
    void Hide() override;
    // Closes at once: the video stage rewound, the dialog inactive, its close raised.
    void HideWithoutAnimation();

    // After an accepted submission: the result text, or the video offer and the close.
    Platform::Task<> AnimateSubmitPanel();

    void Cancel();
    void Accept();
    void ShowGifts();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PrepareText(const Shared::Models::Rewards::Responses::ChallengeModel& challenge);
    bool TutorialRuns() const;
    void Fade(const Platform::Engine::Ref<Platform::Engine::CanvasGroup>& group, float alpha, float delay,
              std::function<void()> then = {});
    static Platform::Task<> RunSubmitPanel(Platform::Engine::Ref<SubmitDialog> self);

    std::shared_ptr<ApplicationLayer::DressUpServices::IImageCacheService> _imageCache;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorial;
    std::shared_ptr<::Framework::Timers::ITimeConvertorService> _timeConvertor;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> _currencyView;
    std::shared_ptr<::Framework::Timers::IChallengeNotificationService> _challengeNotifications;
    std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> _extraRewardsFlow;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;

    ChallengePtr _model;
    std::unique_ptr<ApplicationLayer::ImageLoader> _girlBgLoader;
    std::unique_ptr<ApplicationLayer::ImageLoader> _cardLoader;
    Platform::Rx::Disposable _challengeEnded;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
