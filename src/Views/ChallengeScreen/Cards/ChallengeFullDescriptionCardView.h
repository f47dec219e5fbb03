#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/AspectRatioFitter.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/Cards/ChallengeCardFullDescriptionPresenter.h"
#include "Presenters/ChallengeScreen/Cards/IChallengeCardFullDescriptionView.h"
#include "Views/Common/ChallengeCardTimerView.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Gifts/FullCardGiftGridView.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The opened challenge in full over the loading dress-up screen: picture, name, description,
// entrance glam points, the rewards (a grid of cards that spreads and turns as the card scrolls)
// and the time left in the challenge's status. Scrolling the card down or tapping it sends it up
// and away into dressing; shown again while the challenge stays open it drops in from the top;
// its close button leaves the challenge for the home screen. Every show builds a presenter.
//
// `_isHiding` marks a move (away, in, or the close): scroll moves, taps and hides do nothing
// while it is set. A close that fails leaves it set (logged); the next send-away by a pending
// tap, the next drop-in or the end of the countdown clears it. Server texts show as plain text.
// Main thread only.
class ChallengeFullDescriptionCardView
    : public ::Framework::Dialogs::BaseTargetDialog<
          std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>>,
      public IChallengeCardFullDescriptionView,
      public Platform::Engine::IPointerDownHandler,
      public Platform::Engine::IPointerClickHandler
{
public:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;

    static constexpr const char* LogTag = "ChallengeFullDescriptionCardView";
    static constexpr const char* EntrancePriceTextFormat = "<sprite=0 tint>{0}";
    // Below this vertical position a tap sends the card away.
    static constexpr float ScrollUpperThreshold = 0.85f;
    // Scrolling below this position sends the card away.
    static constexpr float ScrollLowerThreshold = 0.6f;
    static constexpr int TutorialTimeInSeconds = 720;
    static constexpr float HideToTopSeconds = 1.5f;
    static constexpr float ShowFromTopSeconds = 0.8f;

    Platform::Engine::Ref<Platform::Engine::Image> challengeImage;
    Platform::Engine::Ref<Platform::Engine::AspectRatioFitter> aspectRatioFitter;
    Platform::Engine::Ref<PresentationLayer::Views::Common::Tweeners::TweenGroup> imageTween;
    Platform::Engine::Ref<ChallengeCardTimerView> scheduleTime;
    Platform::Engine::Ref<Platform::Engine::Label> topMainTitle;
    Platform::Engine::Ref<Platform::Engine::Label> description;
    Platform::Engine::Ref<Platform::Engine::GameObject> entrancePart;
    Platform::Engine::Ref<Platform::Engine::Label> entrancePrice;
    Platform::Engine::Ref<Platform::Engine::GameObject> rewardsTitle;
    Platform::Engine::Ref<PresentationLayer::Views::Gifts::FullCardGiftGridView> gridView;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::Button> hardCloseButton;
    // The reward grid by scroll position: from `scaleStart` (scale 1, `rotationStart`) to
    // `scaleEnd` (scale 1 + `scalePower`, `rotationEnd`).
    float scaleStart = 0.4f;
    float scaleEnd = 1.0f;
    float rotationStart = 15.0f;
    float rotationEnd = 45.0f;
    float scalePower = 3.0f;
    // The card's own rectangle, laid out again after each show.
    Platform::Engine::Ref<Platform::Engine::RectTransform> panel;

    void Construct(std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertorService,
                   std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                   std::shared_ptr<Platform::ILogger> logger,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);
    using InjectMethod =
        Platform::DI::Method<&ChallengeFullDescriptionCardView::Construct, ::Framework::Dialogs::BaseDialog>;

    // Completes once the card holds the challenge (its slide or drop goes on).
    Platform::Task<> Show(ChallengePtr target) override;
    // Leaves for the home screen, then slides the card out; returns at once.
    void Hide() override;
    // The transitions' hide, for the flows that leave the dress-up screen themselves (the
    // submission, the challenge's end): the card slides out without asking for the way home.
    void HideWithoutLeaving();

    // Draws the challenge; a failure is logged and the card keeps what it drew.
    void UpdateModel(const ChallengePtr& model);
    // Spreads and turns the reward grid for the vertical position `v`.
    void UpdateGrid(float v);

    void OnPointerDown(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Platform::Engine::PointerEventData& eventData) override;

    bool IsHiding() const { return _isHiding; }
    bool AlreadyShown() const { return _alreadyShown; }
    bool ClickEnabled() const { return _clickEnabled; }
    bool ClickInProgress() const { return _clickInProgress; }
    const ChallengePtr& Model() const { return _model; }
    // The presenter of the current show; null before the first.
    const std::shared_ptr<ChallengeCardFullDescriptionPresenter>& CurrentPresenter() const { return _presenter; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    PresentationLayer::Views::Common::Dialogs::Animation::IDialogAnimationComponent& Animation();
    void OnScrollChanged(Platform::Engine::Vector2 position);
    float VerticalPosition() const;
    void SetScrolling(bool enabled);
    void StopScrollTweens();
    void StartCountdown();
    void OnCountdownEnd();
    void ClearImage();
    void EndPresenter();
    void HideToTop();
    void ShowFromTop();
    static Platform::Task<> RunHideToTop(Platform::Engine::Ref<ChallengeFullDescriptionCardView> self, int move);
    static Platform::Task<> RunShowFromTop(Platform::Engine::Ref<ChallengeFullDescriptionCardView> self, int move);
    static Platform::Task<> RunHide(Platform::Engine::Ref<ChallengeFullDescriptionCardView> self, bool leave);
    Platform::ILogger& Log() const;

    std::shared_ptr<::Framework::Timers::ITimeConvertorService> _timeConvertorService;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEventsService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
    std::unique_ptr<PresentationLayer::Views::Common::Dialogs::Animation::IDialogAnimationComponent>
        _rightAppearAnimation;
    std::unique_ptr<::Framework::Core::SchedulerEvent> _schedulerEvent;
    std::shared_ptr<ChallengeCardFullDescriptionPresenter> _presenter;
    ChallengePtr _model;
    bool _isHiding = false;
    bool _alreadyShown = false;
    bool _clickInProgress = false;
    bool _clickEnabled = true;
    // Counts the moves away and in: a stopped move leaves the card to the one that stopped it.
    int _move = 0;
};

} // namespace Drapo::Challenges::Cards
