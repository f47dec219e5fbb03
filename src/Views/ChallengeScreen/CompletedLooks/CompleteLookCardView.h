#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Progress/IProgress.h"
#include "Api/Rewards/IChallengeResultsService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeStatus.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/Task.h"
#include "Views/DressUp/Cards/CardHint.h"
#include "Views/Loading/Loader.h"

#include <array>
#include <memory>
#include <string>

namespace Drapo::Challenges::Cards
{

// One submitted look on the home screen or in the full list, kept in the "default" pool. Its
// state is read from the record at every showing and re-check:
//   waiting for results (no result, or not calculated): the countdown to one minute past the
//     challenge's completion on the server clock while the challenge is not finished; no stars,
//     no claim mark; a tap shows one of three hints (held 1.5 s, then fading) and, when the
//     record has a result, the look enlarged;
//   results ready (calculated, not yet viewed with every reward claimed): the claim mark and the
//     not-claimed frame; a tap raises `Click`;
//   viewed (calculated, viewed, every reward claimed): the stars; a tap raises `Click`.
// One second after the countdown's end the card asks the cards service for the lists again and
// spins its loader; taps do nothing until the next showing. A card shown already past its end
// neither counts down nor fetches. Every `Viewed` of the results re-checks the claim state with
// the record the card holds (the results flow edits it in place), also while the card rests in
// the pool. Server texts are escaped. Main thread only.
class CompleteLookCardView final
    : public ::Framework::Core::Views::BaseView,
      public ApplicationLayer::IProgress,
      public ApplicationLayer::ViewPool::IPoolingGameObject,
      public ApplicationLayer::ViewPool::IView<std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>>
{
public:
    using Response = Shared::Models::Rewards::Responses::UserChallengeResponse;
    using ResponsePtr = std::shared_ptr<Response>;
    using ChallengeStatus = Shared::Models::Rewards::Responses::ChallengeStatus;

    static constexpr const char* LogTag = "CompleteLookCardView";
    static constexpr float HintDelaySeconds = 1.5f;
    static constexpr std::array<const char*, 3> Messages = {
        "Gameplay/CheckLater", "Gameplay/ChallengeScoreWiilBeAvailable", "Gameplay/LookInVoting"};

    Platform::Engine::Ref<Platform::Engine::Image> lookImage;
    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> description;
    Platform::Engine::Ref<Platform::Engine::Button> cardButton;
    Platform::Engine::Ref<PresentationLayer::Views::DressUp::Views::Clothes::CardHint> cardHint;
    Platform::Engine::Ref<Platform::Engine::Label> score;
    Platform::Engine::Ref<Platform::Engine::GameObject> scoreBlock;
    Platform::Engine::Ref<Platform::Engine::Label> timer;
    Platform::Engine::Ref<Platform::Engine::GameObject> timerBlock;
    Platform::Engine::Ref<Platform::Engine::Image> notClaimed;
    Platform::Engine::Color claimedColor = Platform::Engine::Color::White();
    Platform::Engine::Color notClaimedColor = Platform::Engine::Color::White();
    Platform::Engine::Ref<Platform::Engine::GameObject> claimCheckMark;
    Platform::Engine::Ref<PresentationLayer::Views::Loading::Loader> loader;

    void Construct(std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
                   std::shared_ptr<Api::Rewards::IChallengeResultsService> challengeResults,
                   std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                   std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
                   std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&CompleteLookCardView::Construct, ::Framework::Core::Views::BaseView>;

    // The pool's show; nothing for no record.
    void Show(const ResponsePtr& record) override;
    // Hides the claim mark and the stars and spins the loader (whatever the speed given).
    void ShowProgress(float rotatingSpeed) override;
    // Re-checks the claim state and hides the loader.
    void HideProgress() override;

    // Raised by a tap on a card whose results can be opened, with its record.
    Platform::Rx::Observable<ResponsePtr> Click() const { return _click.AsObservable(); }
    // The tap (the card button's handler).
    void OnClick();

    const ResponsePtr& Model() const { return _model; }
    bool Fetching() const { return _fetching; }
    // A countdown runs.
    bool CountingDown() const { return _schedulerEvent != nullptr; }

    // True only for a record whose results are calculated.
    static bool CanEnterResult(const Response* record);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ChallengeStatus CurrentStatus() const;
    // The time left until one minute past the challenge's completion.
    Platform::TimeSpan CompletionDate() const;
    void UpdateModel();
    void CheckClaimed();
    void UpdateTimerView();
    void SubscribeForTimerEnd();
    void StartFetch();
    void LoadLook();
    void DisposeCountdown();
    static Platform::Task<> OnClickAsync(Platform::Engine::Ref<CompleteLookCardView> self);

    std::shared_ptr<::Framework::Timers::ITimeConvertorService> _timeConvertor;
    std::shared_ptr<Api::Rewards::IChallengeResultsService> _challengeResults;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;

    ResponsePtr _model;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
    std::unique_ptr<::Framework::Core::SchedulerEvent> _schedulerEvent;
    ChallengeStatus _prevStatus = ChallengeStatus::Upcoming;
    // The countdown's text, rebuilt in place every second.
    std::string _completionDateTimeValue;
    bool _wasFinishedOnEnter = true;
    bool _fetching = false;
    Platform::Rx::Subject<ResponsePtr> _click;
};

} // namespace Drapo::Challenges::Cards
