/*
 * Binds the voting screen's widgets to its presenter through the IVotingView interface. Construct
 * receives the injected services, the public tap methods bring the player's input in, and the
 * overrides carry the presenter's orders out to the pictures, segments, countdowns and panels.
 * Steps that take time return a Task and accept a CancellationToken, and private static coroutines
 * hold their asynchronous part. The private fields keep what has to survive between those calls:
 * the picture loaders, the segments on display, the animating flag and the cached reward.
 */
#pragma once

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Timers/TimeoutView.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Presenters/Voting/IVotingView.h"
#include "Presenters/Voting/VotingPresenter.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Voting/VotingParts.h"
#include "Views/Voting/VotingStages.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Voting
{

// The voting screen (the Voting scene's root view) over its presenter: the batch's challenge card,
// the looks in pairs (the next pair loading, unseen, in the other two pictures while the player
// judges), the verdicts' animations, one progress segment per pair, the reward titles, the
// countdowns and panels, and the reward flow after the last verdict. Main thread only.
class VotingView : public ::Framework::Core::Views::BaseView, public Presenters::Voting::IVotingView
{
public:
    // The looks' slide, in local units.
    static constexpr float Offset = 2000.0f;
    static constexpr float BgFadeActive = 0.6f;
    static constexpr float BgFadeInactive = 0.2f;
    static constexpr float GirlAppearDuration = 0.5f;
    static constexpr int RewardDelay = 700;
    static constexpr const char* LogTag = "VotingView";

    // A Ref can be empty, in which case Get() gives nullptr, so a widget that may be unassigned
    // has to be tested before it is followed.
    Platform::Engine::Ref<VotingChallengeCardView> challengeCard;
    Platform::Engine::Ref<Platform::Engine::Transform> storiesParent;
    // Pictures 0 and 1 show the pairs of even index, 2 and 3 those of odd index (left, right).
    std::array<Platform::Engine::Ref<Platform::Engine::Image>, 4> girls;
    Platform::Engine::Ref<Platform::Engine::Button> leftButton;
    Platform::Engine::Ref<Platform::Engine::Button> rightButton;
    Platform::Engine::Ref<Platform::Engine::Button> drawButton;
    Platform::Engine::Ref<Platform::Engine::Button> skipButton;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> buttonGroup;
    // The resting places of the left and the right look.
    std::array<Platform::Engine::Ref<Platform::Engine::Transform>, 2> initialPos;
    Platform::Engine::Ref<Platform::Engine::Image> back;
    Platform::Engine::Ref<VotingTitles> titles;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> bgBlock;
    Platform::Engine::Ref<RewardTitlesView> rewardTitlesView;
    Platform::Engine::Ref<Platform::Engine::GameObject> error;
    Platform::Engine::Ref<VotingLimitView> votingLimitView;
    Platform::Engine::Ref<::Framework::Timers::TimeoutView> timeoutView;
    Platform::Engine::Ref<::Framework::Timers::TimeoutView> timeoutLimitView;
    Platform::Engine::Ref<VotingAdsStage> adsStage;
    Platform::Engine::Ref<VotingNormalStage> normalStage;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> enabledOnStart;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> disabledOnStart;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showBottomGroup;

    // An injected method rather than a constructor: the InjectMethod alias below names it for the
    // container. A new service goes into this parameter list, and the container must then be able
    // to resolve it.
    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&VotingView::Construct, BaseView>;

    const Presenters::Advertising::AdsPlacementInfo& AdsPlacementInfo() const override;
    // Returns nothing, so the presenter cannot wait for the card to appear, whereas
    // HideChallengeCard gives it a Task to await.
    void ShowChallengeCard(int resultChallengeId, const std::string& resultChallengeName,
                           const std::vector<std::string>& requirements, const std::string& challengeDescription,
                           bool boosted) override;
    Platform::Task<> HideChallengeCard(Platform::CancellationToken cancellation) override;
    // The returned Task needs an owner: it is awaited, stored or given Forget(), since the build
    // refuses a task that is simply dropped.
    Platform::Task<> ShowPair(int index, Platform::CancellationToken cancellation) override;
    Platform::Task<> RunRewardFlow(Platform::CancellationToken cancellation) override;
    Platform::Task<> AnimateWinner(bool skip, Platform::CancellationToken cancellation) override;
    // Pair 4 has an even index and takes pictures 0 and 1, pair 5 takes 2 and 3. Preparing pair 5
    // while pair 4 is judged therefore leaves the visible looks alone, but preparing pair 6 at
    // that moment would overwrite them, so preparation can run at most one pair ahead.
    void PreparePair(int index, const VotingPairResponse& pair) override;
    void HidePreviousGirls() override;
    void SetStoryItems(int pairsCount) override;
    void ShowStory(int currentIndex) override;
    // An empty optional is a valid argument here. _cachedReward has the same optional type, so
    // whoever reads it has to handle the empty case too.
    void SetUpReward(const std::optional<RewardModel>& reward, bool boosted) override;
    // The callback is taken by value, so it can be kept after this call returns; whatever it
    // captures must stay valid until the countdown has ended.
    void SetUpTimer(Platform::DateTime startTime, Platform::DateTime endTime, std::function<void()> onCompletion) override;
    void ShowLimitReached(Platform::DateTime startTime, Platform::DateTime endTime,
                          std::function<void()> onCompletion) override;
    void ShowError() override;
    void HideLimitReached() override;
    void ShowLoader() override;
    void HideLoader() override;

    // The screen's taps.
    void CloseCard();
    void VoteLeft();
    void VoteRight();
    void VoteDraw();
    void SkipDraw();

    // For the screen's tests: the segments on display and whether a card or first pair is moving.
    const std::vector<Platform::Engine::Ref<StoryProgressView>>& ActiveStories() const { return _activeStories; }
    bool Animating() const { return _animating; }
    // Gives a pointer without ownership, and nullptr as long as _presenter has not been set.
    Presenters::Voting::VotingPresenter* Presenter() const { return _presenter.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Image = Platform::Engine::Image;

    // A winner has to be passed even when skip is true, so the winner alone does not tell a
    // skipped pair from a judged one.
    void Vote(Shared::Models::Rewards::Requests::VotingWinner winner, bool skip);
    void SetVoteButtonsInteractable(bool interactable);
    void LogFailure(const std::exception_ptr& failure);
    void ReleaseStories();

    // The coroutine helpers are static and take the view as a Ref by value. A coroutine copies its
    // parameters into its own frame but would keep only a bare pointer for `this`, so this form
    // gives each helper its own handle to test after a suspension, when the view may be gone. The
    // Task parameter is also held by value, which makes the coroutine its owner.
    static Platform::Task<> ShowChallengeCardAsync(Platform::Engine::Ref<VotingView> self, Platform::Task<> shown);
    static Platform::Task<> ShowPairAsync(Platform::Engine::Ref<VotingView> self, Platform::Task<> arrived,
                                          Platform::CancellationToken cancellation);
    static Platform::Task<> AnimateWinnerAsync(Platform::Engine::Ref<VotingView> self, Platform::Task<> faded,
                                               Platform::CancellationToken cancellation);
    static Platform::Task<> RunRewardFlowAsync(Platform::Engine::Ref<VotingView> self,
                                               Platform::CancellationToken cancellation);
    static Platform::Task<> RunAdsFlow(Platform::Engine::Ref<VotingView> self, Platform::CancellationToken cancellation);
    static Platform::Task<> RunNormalFlow(Platform::Engine::Ref<VotingView> self, Platform::CancellationToken cancellation);
    static Platform::Task<> CollectWithDelay(Platform::Engine::Ref<VotingView> self,
                                             Platform::CancellationToken cancellation);

    // As many loaders as girls has pictures, so one pair can load without disturbing the other
    // pair's loaders. The pointers are null until the loaders are made.
    std::array<std::unique_ptr<ApplicationLayer::ImageLoader>, 4> _imageLoaders;
    std::vector<Platform::Engine::Ref<StoryProgressView>> _activeStories;
    std::shared_ptr<Presenters::Voting::VotingPresenter> _presenter;
    Platform::Engine::Ref<StoryProgressView> _current;
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pools;
    // Borrowed, not owned, so it must not be deleted here. It starts as nullptr, and a path that
    // can run before the pool is obtained has to allow for that.
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    bool _animating = false;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Engine::Ref<Image> _leftImage;
    Platform::Engine::Ref<Image> _rightImage;
    std::unique_ptr<ApplicationLayer::ImageLoader> _backImageLoader;
    std::vector<Platform::Engine::Ref<Image>> _winners;
    std::vector<Platform::Engine::Ref<Image>> _notWinners;
    Platform::Engine::Ref<Image> _notWinner;
    std::optional<RewardModel> _cachedReward;
    // Members are destroyed in reverse order of declaration, so these handles go before the
    // loaders and the presenter declared above them.
    std::vector<Platform::Disposable> _clicks;
};

} // namespace Drapo::PresentationLayer::Views::Voting
