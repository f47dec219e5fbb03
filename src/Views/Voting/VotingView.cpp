/*
 * Drives the voting screen: it turns taps into votes for the presenter and plays the card, pair,
 * winner and reward steps the presenter asks for. Construct wires the image loaders and two of the
 * buttons, and Start then builds the presenter and wires the rest. Four girl images serve as two
 * alternating pairs, so one pair can load while the other is on screen. A tap fills the winner and
 * loser fields, AnimateWinner reads them, and the next ShowPair clears them. Steps that wait run
 * as coroutines on a Ref to the view, resolved again after each wait, because the screen can be
 * destroyed meanwhile.
 */
#include "Views/Voting/VotingView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Timers/TimeoutModel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tasks/WithCancellation.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"
#include "Views/Voting/VotingTweens.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Voting
{

using namespace Platform::Engine;
using Shared::Models::Rewards::Requests::VotingWinner;
using ReactionType = ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType;

namespace
{

// Scales are measured against the resting scale of one that ShowPair restores: a winner grows by
// 5%, a loser shrinks by 15% and fades to 60% opacity.
constexpr float WinnerScale = 1.05f;
constexpr float LoserScale = 0.85f;
constexpr float LoserAlpha = 0.6f;
constexpr float BgFadeSeconds = 1.0f;

// A dialog's show or hide, its failure logged.
Platform::Task<> ObserveLoaderStep(Platform::Task<> step, std::shared_ptr<Platform::ILogger> logger)
{
    // Everything is caught, cancellation included, since callers forget this task and nobody else
    // would see the failure. The logger is held by value, so logging works even after the view is
    // gone.
    try
    {
        co_await step;
    }
    catch (...)
    {
        logger->LogException(std::current_exception());
    }
}

// The type of a stored exception can only be learned by rethrowing it. The pointer must not be
// null; RunRewardFlowAsync checks that before it calls.
bool IsCancellation(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const Platform::OperationCanceledException&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

// Moves and scales are registered on the transform and fades on the image itself, so both targets
// have to be killed to stop an image completely.
void StopTweens(Image& image)
{
    Platform::Engine::Tweens::Kill(&image.GetTransform());
    Platform::Engine::Tweens::Kill(&image);
}

} // namespace

// Must run before the presenter asks for pictures: ShowChallengeCard and PreparePair use the
// loaders without a null check. A missing pool service is tolerated and leaves the progress bar
// empty, and a missing logger is replaced by the default one, so _logger can be used unchecked
// afterwards.
void VotingView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                           std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                           std::shared_ptr<Platform::ILogger> logger)
{
    _pools = std::move(pools);
    _pool = _pools ? &_pools->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId) : nullptr;
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = logger ? std::move(logger) : Platform::DefaultLoggerShared();
    for (std::size_t index = 0; index < girls.size(); ++index)
    {
        // Loader and image share an index, and PreparePair relies on that. A loader is made even
        // where the image is absent, so the array has no null entries.
        _imageLoaders[index] = std::make_unique<ApplicationLayer::ImageLoader>();
        if (auto* picture = girls[index].Get())
            _imageLoaders[index]->Into(*picture);
        _imageLoaders[index]->DisposeOnDestroy(*this);
    }
    _backImageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* picture = back.Get())
        _backImageLoader->Into(*picture);
    _backImageLoader->DisposeOnDestroy(*this);
    // The buttons are the view's children: they never outlive `this`.
    if (auto* button = leftButton.Get())
        _clicks.push_back(button->OnClick().AddListener([this] { VoteLeft(); }));
    if (auto* button = rightButton.Get())
        _clicks.push_back(button->OnClick().AddListener([this] { VoteRight(); }));
}

void VotingView::Start()
{
    for (const auto& object : enabledOnStart)
        if (auto* live = object.Get())
            live->SetActive(true);
    // Runs after the enabling pass, so an object present in both lists ends up inactive.
    for (const auto& object : disabledOnStart)
        if (auto* live = object.Get())
            live->SetActive(false);
    if (auto* group = showBottomGroup.Get())
        group->RunAllForce();
    // Without a builder _presenter stays null, which is why the tap handlers check it before use.
    if (PresenterBuilder)
        _presenter = PresenterBuilder->Build<Presenters::Voting::VotingPresenter, Presenters::Voting::IVotingView>(this);
    if (auto* card = challengeCard.Get())
    {
        if (card->cardButton)
            _clicks.push_back(card->Click().AddListener([this] { CloseCard(); }));
    }
    if (auto* button = drawButton.Get())
        _clicks.push_back(button->OnClick().AddListener([this] { VoteDraw(); }));
    if (auto* button = skipButton.Get())
        _clicks.push_back(button->OnClick().AddListener([this] { SkipDraw(); }));
    // The card is initialised before OnStart, from which the presenter may already drive the view.
    if (auto* card = challengeCard.Get())
        card->Init();
    if (_presenter)
        _presenter->OnStart();
    // Voting starts closed: the buttons are disabled and their group is inactive until ShowPair
    // activates it and the pair has arrived.
    SetVoteButtonsInteractable(false);
    if (auto* group = buttonGroup.Get())
        group->GetGameObject().SetActive(false);
    if (auto* stage = adsStage.Get())
        stage->Initialize();
}

void VotingView::OnDestroy()
{
    // The member is emptied before End runs, so any code that comes back into the view during End
    // finds no presenter and does nothing with it.
    if (auto presenter = std::exchange(_presenter, nullptr))
        presenter->End();
    // The segments belong to the pool, so they are handed back here and not left to go down with
    // the screen.
    ReleaseStories();
    for (auto& click : _clicks)
        click.Dispose();
    _clicks.clear();
    for (auto& image : girls)
        if (auto* live = image.Get())
            StopTweens(*live);
    if (auto* group = bgBlock.Get())
        Platform::Engine::Tweens::Kill(group);
    if (auto* group = buttonGroup.Get())
        Platform::Engine::Tweens::Kill(group);
}

// Gives the borrowed segments back and forgets them. Clearing the list makes a second call
// harmless, and _current is reset because it refers to one of the released segments.
void VotingView::ReleaseStories()
{
    for (auto& story : _activeStories)
        if (auto* live = story.Get(); live != nullptr && _pool != nullptr)
            _pool->Release<StoryProgressView>(*live);
    _activeStories.clear();
    _current = nullptr;
}

const Presenters::Advertising::AdsPlacementInfo& VotingView::AdsPlacementInfo() const
{
    // The function returns a reference, so the empty answer has to be static; a local one would
    // dangle at the caller.
    static const Presenters::Advertising::AdsPlacementInfo none;
    auto* stage = adsStage.Get();
    return stage != nullptr ? stage->AdsPlacementInfo() : none;
}

// --- The taps ---

void VotingView::SetVoteButtonsInteractable(bool interactable)
{
    if (auto* group = buttonGroup.Get())
        group->SetInteractable(interactable);
    if (auto* button = leftButton.Get())
        button->SetInteractable(interactable);
    if (auto* button = rightButton.Get())
        button->SetInteractable(interactable);
}

// The card's tap counts only when no animation is under way. _animating is set when the card
// begins to show and again when it begins to hide, so a repeated tap during either does not call
// GoToVoting twice.
void VotingView::CloseCard()
{
    if (_animating || !_presenter)
        return;
    _presenter->GoToVoting();
}

// Winners and losers are recorded before Vote, because AnimateWinner later works from these fields
// alone. Here the left image wins and the right one becomes the single loser.
void VotingView::VoteLeft()
{
    _winners.push_back(_leftImage);
    _notWinner = _rightImage;
    Vote(VotingWinner::First, false);
}

void VotingView::VoteRight()
{
    _winners.push_back(_rightImage);
    _notWinner = _leftImage;
    Vote(VotingWinner::Second, false);
}

// A draw makes both images winners and names no loser; _notWinner is still null from ShowPair, so
// neither image is dimmed.
void VotingView::VoteDraw()
{
    _winners.push_back(_rightImage);
    _winners.push_back(_leftImage);
    Vote(VotingWinner::Draw, false);
}

// A skip reaches the presenter as a Draw with the skip flag set. On screen it differs from a draw:
// both images go into _notWinners, so both shrink and fade.
void VotingView::SkipDraw()
{
    _notWinners.push_back(_leftImage);
    _notWinners.push_back(_rightImage);
    Vote(VotingWinner::Draw, true);
}

void VotingView::Vote(VotingWinner winner, bool skip)
{
    // The buttons go off before the presenter hears of the vote, so a second tap cannot add
    // another result for the same pair. ShowPairAsync turns them on again.
    SetVoteButtonsInteractable(false);
    if (_presenter)
        _presenter->Vote(winner, skip);
}

// --- The card ---

void VotingView::ShowChallengeCard(int resultChallengeId, const std::string& resultChallengeName,
                                   const std::vector<std::string>& requirements,
                                   const std::string& challengeDescription, bool)
{
    // A picture that does not arrive leaves the screen without its background.
    Ref<Image> background = back;
    // The background is disabled when loading starts and enabled only after the download, so the
    // previous challenge's picture is not shown under the new card. The callbacks hold a Ref to
    // the image, since they can fire after it is destroyed.
    _backImageLoader->WithUrl(ApplicationLayer::API::UrlPathUtils::GetDressUpBgPath(resultChallengeId))
        .WithStartAction(
            [background]
            {
                if (auto* live = background.Get())
                    live->SetEnabled(false);
            })
        .WithDownloadedAction(
            [background](const Sprite&)
            {
                if (auto* live = background.Get())
                    live->SetEnabled(true);
            })
        .StartLoading();
    // Blocks CloseCard until ShowChallengeCardAsync sees the card fully shown.
    _animating = true;
    if (auto* group = bgBlock.Get())
    {
        // A fade still running from an earlier step would overwrite the zero alpha on its next
        // update, so it is killed first.
        Platform::Engine::Tweens::Kill(group);
        group->SetAlpha(0.0f);
    }
    if (auto* strip = titles.Get())
    {
        strip->SetChallengeName(resultChallengeName);
        strip->Hide();
    }
    Platform::Task<> shown = Platform::Task<>::CompletedTask();
    if (auto* card = challengeCard.Get())
        shown = card->Show(resultChallengeId, resultChallengeName, requirements, challengeDescription);
    ShowChallengeCardAsync(Ref<VotingView>(*this), std::move(shown)).Forget();
}

// Waits for the card to finish showing and then lets taps through. It works on self, as the view
// may be destroyed during the wait; in that case there is no flag left to clear.
Platform::Task<> VotingView::ShowChallengeCardAsync(Ref<VotingView> self, Platform::Task<> shown)
{
    try
    {
        co_await shown;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    if (auto* view = self.Get())
        view->_animating = false;
}

// Starts the card's exit and the backdrop's fade together and returns a completed task, so the
// caller does not wait for either. _animating stays set until ShowPairAsync clears it, which keeps
// the leaving card from being tapped again.
Platform::Task<> VotingView::HideChallengeCard(Platform::CancellationToken)
{
    _animating = true;
    if (auto* card = challengeCard.Get())
        card->Hide().Forget();
    if (auto* group = showBottomGroup.Get())
        group->InverseAllForce();
    if (auto* group = bgBlock.Get())
    {
        Platform::Engine::Tweens::Kill(group);
        Tweens::Fade(*group, BgFadeActive, BgFadeSeconds);
    }
    if (auto* strip = titles.Get())
        strip->Show();
    return Platform::Task<>::CompletedTask();
}

// --- The pairs ---

void VotingView::PreparePair(int index, const VotingPairResponse& pair)
{
    // Even pairs use girls 0 and 1, odd pairs 2 and 3. Index 3 gives parity 1, hence slots 2 and
    // 3, while pair 2 can still be on screen in slots 0 and 1. The index must not be negative.
    const std::size_t parity = static_cast<std::size_t>(index % 2);
    Image* first = girls[2 * parity].Get();
    Image* second = girls[2 * parity + 1].Get();
    if (first == nullptr || second == nullptr)
        return;
    const std::array<std::pair<Image*, const Platform::Guid*>, 2> looks{
        {{first, &pair.FirstLookUid()}, {second, &pair.SecondLookUid()}}};
    for (std::size_t side = 0; side < looks.size(); ++side)
    {
        Image& image = *looks[side].first;
        // The images are reused, so what the last vote left on them is undone: running tweens are
        // stopped and the faded colour is reset. The scale is restored later by ShowPair.
        StopTweens(image);
        image.SetColor(Color::White());
        // Hidden until its own download completes, so the look from two pairs ago does not appear
        // in its place.
        image.SetEnabled(false);
        Ref<Image> target(image);
        auto& loader = *_imageLoaders[2 * parity + side];
        loader.WithUrl(ApplicationLayer::API::UrlPathUtils::LookUrl(*looks[side].second))
            .IgnoreCache(true)
            .WithDownloadedAction(
                [target](const Sprite&)
                {
                    if (auto* live = target.Get())
                        live->SetEnabled(true);
                })
            .StartLoading();
    }
}

// Brings in the pair that PreparePair loaded under the same index. The vote results are cleared
// first, so AnimateWinner sees only choices made for this pair. If an image or a resting place is
// missing, the task completes at once without animating.
Platform::Task<> VotingView::ShowPair(int index, Platform::CancellationToken cancellation)
{
    const std::size_t parity = static_cast<std::size_t>(index % 2);
    _leftImage = girls[2 * parity];
    _rightImage = girls[2 * parity + 1];
    _winners.clear();
    _notWinners.clear();
    _notWinner = nullptr;
    Image* left = _leftImage.Get();
    Image* right = _rightImage.Get();
    Transform* leftPlace = initialPos[0].Get();
    Transform* rightPlace = initialPos[1].Get();
    if (left == nullptr || right == nullptr || leftPlace == nullptr || rightPlace == nullptr)
        return Platform::Task<>::CompletedTask();
    for (Image* image : {left, right})
    {
        // An exit move left over from HidePreviousGirls would carry the image away again and
        // deactivate it at its end.
        StopTweens(*image);
        image->GetTransform().SetLocalScale(Vector3::One());
    }
    if (auto* group = buttonGroup.Get())
        group->GetGameObject().SetActive(true);
    left->GetGameObject().SetActive(true);
    right->GetGameObject().SetActive(true);
    const Vector3 leftRest = leftPlace->LocalPosition();
    const Vector3 rightRest = rightPlace->LocalPosition();
    // Each image starts at local y = -Offset, with x and z taken from its resting place. With an
    // Offset of 1500 and a resting y of 20 it travels from -1500 to 20.
    left->GetTransform().SetLocalPosition({leftRest.x, -Offset, leftRest.z});
    right->GetTransform().SetLocalPosition({rightRest.x, -Offset, rightRest.z});
    SetVoteButtonsInteractable(false);
    if (auto* group = buttonGroup.Get())
    {
        Platform::Engine::Tweens::Kill(group);
        Tweens::Fade(*group, 1.0f, GirlAppearDuration);
    }
    Tweens::MoveLocalY(left->GetTransform(), leftRest.y, GirlAppearDuration);
    // Only the right image's move is awaited; the left one starts in the same call with the same
    // duration.
    Platform::Task<> arrived = Tweens::MoveLocalY(right->GetTransform(), rightRest.y, GirlAppearDuration).AwaitCompletion();
    return ShowPairAsync(Ref<VotingView>(*this), std::move(arrived), cancellation);
}

// Opens voting only after the images have arrived. If the wait is cancelled the exception leaves
// before the buttons are enabled, and a destroyed view is reported to the caller as a cancellation
// too.
Platform::Task<> VotingView::ShowPairAsync(Ref<VotingView> self, Platform::Task<> arrived,
                                           Platform::CancellationToken cancellation)
{
    co_await Platform::WithCancellation(std::move(arrived), cancellation);
    auto* view = self.Get();
    if (view == nullptr)
        throw Platform::OperationCanceledException();
    view->SetVoteButtonsInteractable(true);
    view->_animating = false;
}

// Plays the outcome stored by the tap. A left vote scales the left image to 1.05 and the right to
// 0.85 with alpha 0.6; a draw scales both to 1.05; a skip gives both the loser's look. The
// returned task follows the backdrop's fade, not the scaling.
Platform::Task<> VotingView::AnimateWinner(bool skip, Platform::CancellationToken cancellation)
{
    const float scale = skip ? LoserScale : WinnerScale;
    for (const auto& winner : _winners)
        if (auto* image = winner.Get())
            TransformTweens::Scale(image->GetTransform(), {scale, scale, 1.0f}, GirlAppearDuration).SetEase(Ease::OutBack);
    std::vector<Image*> losers;
    // Two entries occur only after a skip. Otherwise the single loser is used, and after a draw
    // there is none.
    if (_notWinners.size() == 2)
    {
        for (const auto& loser : _notWinners)
            losers.push_back(loser.Get());
    }
    else if (auto* loser = _notWinner.Get())
    {
        losers.push_back(loser);
    }
    for (Image* loser : losers)
    {
        // The list for a skip is filled straight from Refs, so an image destroyed since the tap
        // appears here as null.
        if (loser == nullptr)
            continue;
        TransformTweens::Scale(loser->GetTransform(), {LoserScale, LoserScale, 1.0f}, GirlAppearDuration)
            .SetEase(Ease::OutBack);
        Tweens::Fade(*loser, LoserAlpha, GirlAppearDuration);
    }
    if (auto* group = buttonGroup.Get())
    {
        Platform::Engine::Tweens::Kill(group);
        Tweens::Fade(*group, 0.0f, GirlAppearDuration);
    }
    Platform::Task<> faded = Platform::Task<>::CompletedTask();
    if (auto* group = bgBlock.Get())
    {
        Platform::Engine::Tweens::Kill(group);
        faded = Tweens::Fade(*group, BgFadeInactive, GirlAppearDuration).AwaitCompletion();
    }
    return AnimateWinnerAsync(Ref<VotingView>(*this), std::move(faded), cancellation);
}

// Once the backdrop has reached BgFadeInactive it is sent back to BgFadeActive. That second fade
// is not awaited, so the caller can go on while it plays.
Platform::Task<> VotingView::AnimateWinnerAsync(Ref<VotingView> self, Platform::Task<> faded,
                                                Platform::CancellationToken cancellation)
{
    co_await Platform::WithCancellation(std::move(faded), cancellation);
    auto* view = self.Get();
    if (view == nullptr)
        throw Platform::OperationCanceledException();
    if (auto* group = view->bgBlock.Get())
        Tweens::Fade(*group, BgFadeActive, GirlAppearDuration);
}

// Sends the current pair off and must be called before ShowPair moves _leftImage and _rightImage
// on to the next one. The buttons are disabled even when the rest is skipped for a missing image
// or place.
void VotingView::HidePreviousGirls()
{
    Image* left = _leftImage.Get();
    Image* right = _rightImage.Get();
    SetVoteButtonsInteractable(false);
    Transform* leftPlace = initialPos[0].Get();
    Transform* rightPlace = initialPos[1].Get();
    if (left == nullptr || right == nullptr || leftPlace == nullptr || rightPlace == nullptr)
        return;
    // The exit is measured from the resting place and not from where the image is now, so an
    // interrupted move does not shift the end point. A resting y of 20 and an Offset of 1500 give
    // 1520.
    const std::array<std::pair<Image*, float>, 2> moves{
        {{left, leftPlace->LocalPosition().y + Offset}, {right, rightPlace->LocalPosition().y + Offset}}};
    for (const auto& [image, y] : moves)
    {
        StopTweens(*image);
        Ref<GameObject> object(image->GetGameObject());
        Tweens::MoveLocalY(image->GetTransform(), y, GirlAppearDuration)
            .OnComplete(
                [object]
                {
                    // The object is deactivated only when the move completes; doing it sooner
                    // would make the image vanish in place.
                    if (auto* live = object.Get())
                        live->SetActive(false);
                });
    }
}

// --- The progress bar, the reward titles, the countdowns and the panels ---

void VotingView::SetStoryItems(int pairsCount)
{
    // The old segments go back first, so repeated calls replace the bar and do not lengthen it. A
    // count of zero or less leaves it empty.
    ReleaseStories();
    if (_pool == nullptr)
        return;
    for (int index = 0; index < pairsCount; ++index)
    {
        auto& story = _pool->Get<StoryProgressView>(storiesParent.Get());
        story.Show(StoryProgressModel{});
        _activeStories.emplace_back(story);
    }
}

// Completes the running segment and starts filling the one at the index. An index outside the list
// only completes: with five segments, ShowStory(5) finishes the fifth and starts none.
void VotingView::ShowStory(int currentIndex)
{
    if (auto* current = _current.Get())
        current->Complete();
    _current = nullptr;
    if (currentIndex >= 0 && currentIndex < static_cast<int>(_activeStories.size()))
    {
        _current = _activeStories[static_cast<std::size_t>(currentIndex)];
        if (auto* current = _current.Get())
            current->Fill(GirlAppearDuration);
    }
}

// The cached reward does more than feed the titles: RunRewardFlow picks its path by it. An empty
// reward clears the cache, so the flow then submits without showing a stage.
void VotingView::SetUpReward(const std::optional<RewardModel>& reward, bool boosted)
{
    auto* view = rewardTitlesView.Get();
    if (!reward)
    {
        _cachedReward.reset();
        if (view != nullptr)
            view->HideReward();
        return;
    }
    _cachedReward = reward;
    if (view != nullptr)
        view->Show(*reward, boosted);
}

// The callback travels inside the timeout model. With no timer view it is dropped and will not be
// called.
void VotingView::SetUpTimer(Platform::DateTime startTime, Platform::DateTime endTime, std::function<void()> onCompletion)
{
    if (auto* timer = timeoutView.Get())
    {
        timer->GetGameObject().SetActive(true);
        timer->SetTimeoutModel(::Framework::Timers::TimeoutModel(startTime, endTime, std::move(onCompletion)));
    }
}

void VotingView::ShowLimitReached(Platform::DateTime startTime, Platform::DateTime endTime,
                                  std::function<void()> onCompletion)
{
    // The panel's Show is not awaited, so the countdown below is set up without waiting for the
    // panel to finish appearing.
    if (auto* panel = votingLimitView.Get())
        ObserveLoaderStep(panel->Show(), _logger).Forget();
    if (auto* timer = timeoutLimitView.Get())
    {
        timer->GetGameObject().SetActive(true);
        timer->SetTimeoutModel(::Framework::Timers::TimeoutModel(startTime, endTime, std::move(onCompletion)));
    }
}

void VotingView::ShowError()
{
    if (auto* panel = error.Get())
        panel->SetActive(true);
}

void VotingView::HideLimitReached()
{
    if (auto* panel = votingLimitView.Get())
        ObserveLoaderStep(panel->Hide(), _logger).Forget();
}

void VotingView::ShowLoader()
{
    if (_dialoguesSystem)
        ObserveLoaderStep(_dialoguesSystem->Show<Common::Dialogs::WaitingFullScreenLoader>(), _logger).Forget();
}

void VotingView::HideLoader()
{
    // Applies the same forced run as Start, the counterpart of the inverse run made by
    // HideChallengeCard.
    if (auto* group = showBottomGroup.Get())
        group->RunAllForce();
    if (_dialoguesSystem)
        ObserveLoaderStep(_dialoguesSystem->Hide<Common::Dialogs::WaitingFullScreenLoader>(), _logger).Forget();
}

// --- The reward flow ---

void VotingView::LogFailure(const std::exception_ptr& failure)
{
    _logger->LogException(failure);
    _logger->LogError(LogTag, "Voting view reward flow run failed");
}

Platform::Task<> VotingView::RunRewardFlow(Platform::CancellationToken cancellation)
{
    return RunRewardFlowAsync(Ref<VotingView>(*this), cancellation);
}

// Fades the backdrop out, then takes one of three paths: no reward submits directly, a reward with
// ads available goes to the ads stage, any other reward goes to the normal stage. Cancellation is
// passed on to the caller, while other failures are logged and the task then ends normally, so a
// caller cannot tell them from success.
Platform::Task<> VotingView::RunRewardFlowAsync(Ref<VotingView> self, Platform::CancellationToken cancellation)
{
    std::exception_ptr failure;
    try
    {
        auto* view = self.Get();
        if (view == nullptr)
            throw Platform::OperationCanceledException();
        Platform::Task<> faded = Platform::Task<>::CompletedTask();
        if (auto* group = view->bgBlock.Get())
        {
            Platform::Engine::Tweens::Kill(group);
            faded = Tweens::Fade(*group, 0.0f, GirlAppearDuration).AwaitCompletion();
        }
        co_await Platform::WithCancellation(std::move(faded), cancellation);
        view = self.Get();
        if (view == nullptr)
            throw Platform::OperationCanceledException();
        if (auto* stage = view->normalStage.Get())
            stage->ReInit();
        // The group stays inactive through the reward steps; ShowPair activates it for the next
        // pair.
        if (auto* group = view->buttonGroup.Get())
            group->GetGameObject().SetActive(false);
        if (!view->_cachedReward)
        {
            // A local copy is used across the wait, because OnDestroy empties the view's own
            // member.
            auto presenter = view->_presenter;
            if (!presenter)
                throw Platform::OperationCanceledException();
            co_await Platform::WithCancellation(presenter->SubmitAndCollectRewards(), cancellation);
            presenter->ApplyVotingPairs();
        }
        else if (view->_presenter && view->_presenter->CanShowAds() && view->adsStage)
        {
            co_await RunAdsFlow(self, cancellation);
        }
        else
        {
            co_await RunNormalFlow(self, cancellation);
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The screen's end cancels the flow quietly.
    if (IsCancellation(failure))
        std::rethrow_exception(failure);
    // The logger belongs to the view, so a failure that arrives after the view's end goes to the
    // default logger.
    if (auto* view = self.Get())
        view->LogFailure(failure);
    else
        Platform::DefaultLogger().LogException(failure);
}

// Shows the reward on the ads stage and follows the player's reactions. Whatever the reaction, the
// verdicts are submitted and the next pairs applied at the end; only an exception or a
// cancellation prevents that.
Platform::Task<> VotingView::RunAdsFlow(Ref<VotingView> self, Platform::CancellationToken cancellation)
{
    auto* view = self.Get();
    if (view == nullptr || !view->_cachedReward)
        throw Platform::OperationCanceledException();
    Ref<VotingAdsStage> stageRef = view->adsStage;
    auto presenter = view->_presenter;
    auto* stage = stageRef.Get();
    if (stage == nullptr || !presenter)
        throw Platform::OperationCanceledException();
    stage->GetGameObject().SetActive(true);
    co_await Platform::WithCancellation(stage->Show(*view->_cachedReward, true), cancellation);
    // Resolves the stage anew for each step, since it may have been destroyed during the wait
    // before. Its loss is turned into a cancellation, which ends the flow without a log entry.
    const auto Live = [&stageRef]() -> VotingAdsStage&
    {
        auto* live = stageRef.Get();
        if (live == nullptr)
            throw Platform::OperationCanceledException();
        return *live;
    };
    ReactionType reaction = co_await Platform::WithCancellation(Live().WaitForReaction(), cancellation);
    // Collect is only the first half and a second reaction decides the outcome: Completed collects
    // the reward, Skip hides the stage, and anything else goes straight on to the submission.
    if (reaction == ReactionType::Collect)
    {
        reaction = co_await Platform::WithCancellation(Live().WaitForReaction(), cancellation);
        if (reaction == ReactionType::Completed)
            co_await Platform::WithCancellation(Live().Collect(), cancellation);
        else if (reaction == ReactionType::Skip)
            co_await Platform::WithCancellation(Live().Hide(), cancellation);
    }
    else if (reaction == ReactionType::Skip)
    {
        co_await Platform::WithCancellation(Live().Hide(), cancellation);
    }
    co_await Platform::WithCancellation(presenter->SubmitAndCollectRewards(), cancellation);
    presenter->ApplyVotingPairs();
}

Platform::Task<> VotingView::RunNormalFlow(Ref<VotingView> self, Platform::CancellationToken cancellation)
{
    auto* view = self.Get();
    if (view == nullptr || !view->_cachedReward)
        throw Platform::OperationCanceledException();
    Ref<VotingNormalStage> stageRef = view->normalStage;
    auto* stage = stageRef.Get();
    if (stage == nullptr)
    {
        // No stage to show: the verdicts still go.
        co_await CollectWithDelay(self, cancellation);
        co_return;
    }
    co_await Platform::WithCancellation(stage->Show(*view->_cachedReward, true), cancellation);
    // Submission runs beside the stage's collecting animation, not after it. Being detached, it
    // still goes on if the stage disappears and this flow ends early; the token is what cancels
    // it.
    CollectWithDelay(self, cancellation).Forget();
    stage = stageRef.Get();
    if (stage == nullptr)
        throw Platform::OperationCanceledException();
    co_await Platform::WithCancellation(stage->CollectRewards(), cancellation);
    stage = stageRef.Get();
    if (stage == nullptr)
        throw Platform::OperationCanceledException();
    co_await Platform::WithCancellation(stage->Hide(), cancellation);
}

// Waits RewardDelay, submits the verdicts and then applies the pairs, in that order. The view is
// checked only after the delay, as the screen may have closed in the meantime.
Platform::Task<> VotingView::CollectWithDelay(Ref<VotingView> self, Platform::CancellationToken cancellation)
{
    co_await Platform::Delay(RewardDelay, cancellation);
    auto* view = self.Get();
    if (view == nullptr || !view->_presenter)
        throw Platform::OperationCanceledException();
    auto presenter = view->_presenter;
    co_await Platform::WithCancellation(presenter->SubmitAndCollectRewards(), cancellation);
    presenter->ApplyVotingPairs();
}

} // namespace Drapo::PresentationLayer::Views::Voting
