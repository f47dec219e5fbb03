/*
 * Stages that show rewards and turn a button press or a card reaction into one awaited choice.
 * Show makes a new input source, fills the views, activates the object and returns a task that
 * waits for the show animation and then for the choice, which Resolve supplies. Collect, Skip and
 * Hide then play a closing animation. Initialize has to come before Show, since it connects the
 * listeners to the animations and prepares the tweens.
 */
#include "Views/Gifts/Dialogs/DailyBonusStages.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using Platform::Engine::Ref;
using ViewStages::ViewStage;
using ReactionType = ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType;

namespace
{

void SetButton(const Ref<Platform::Engine::Button>& button, bool on)
{
    if (auto* control = button.Get())
        control->GetGameObject().SetActive(on);
}

void Paint(const Ref<CollectButtonTint>& tint, bool boosted)
{
    if (auto* changer = tint.Get())
        changer->Initialize(boosted);
}

// Turns an unset reference into an exception naming the stage, where a plain Get would hand the
// caller a null pointer.
ViewStages::ViewStageAnimations& Required(const Ref<ViewStages::ViewStageAnimations>& animations, const char* stage)
{
    auto* set = animations.Get();
    if (set == nullptr)
        throw Platform::InvalidOperationException(std::string("The daily bonus ") + stage + " has no animations.");
    return *set;
}

} // namespace

// --- DailyBonusStage ---

Platform::Task<DailyBonusInputFlow> DailyBonusStage::NewInput()
{
    // A choice still awaited from an earlier showing is cancelled, or its waiter would stay
    // suspended. The copy keeps the source valid if that waiter resumes inside the call and
    // replaces the member.
    if (InputCompletionSource)
    {
        auto previous = *InputCompletionSource;
        previous.TrySetCanceled();
    }
    InputCompletionSource.emplace();
    return InputCompletionSource->Task();
}

// The first choice wins: on a completed source TrySetResult changes nothing, so a double press is
// harmless. Before the first Show there is no source and the input is dropped.
void DailyBonusStage::Resolve(DailyBonusInputFlow input)
{
    // A copy: the waiter resumes inside this call and may show the stage again.
    if (InputCompletionSource)
    {
        auto source = *InputCompletionSource;
        source.TrySetResult(input);
    }
}

void DailyBonusStage::OnDestroy()
{
    // Unsubscribed first, so no late reaction can resolve the input; the cancellation then
    // releases a flow still waiting on the stage.
    Unsubscribe();
    if (InputCompletionSource)
    {
        auto source = *InputCompletionSource;
        source.TrySetCanceled();
    }
}

Platform::Rx::Disposable DailyBonusStage::SubscribeCard(Advertising::RewardedVideoWithCardView& card)
{
    // Disposed by the stage's unsubscribe and destroy: `this` is alive whenever a reaction comes.
    return card.ProceedReaction().Subscribe(
        [this](const ReactionType& reaction)
        {
            switch (reaction)
            {
            case ReactionType::Collect:
                Resolve(DailyBonusInputFlow::Collect);
                break;
            case ReactionType::Skip:
                Resolve(DailyBonusInputFlow::Skip);
                break;
            case ReactionType::Completed:
                Resolve(DailyBonusInputFlow::AdsViewed);
                break;
            // Other reactions leave the stage waiting.
            default:
                break;
            }
        });
}

// A choice made while the animation plays is kept in its task and returned once the animation
// ends. A cancelled input throws from the second await.
Platform::Task<DailyBonusInputFlow> DailyBonusStage::ShowAndWait(Platform::Task<> shown, Platform::Task<DailyBonusInputFlow> input)
{
    co_await shown;
    co_return co_await input;
}

// --- DailyBonusSimpleStage ---

void DailyBonusSimpleStage::Initialize()
{
    auto& animations = Required(stageAnimations, "simple stage");
    animations.Initialize(*this);
    animations.InitializeAllTween();
}

void DailyBonusSimpleStage::ResetAll()
{
    // An unset animation set is passed over here, unlike in Show, so a reset can still switch the
    // stage off.
    if (auto* animations = stageAnimations.Get())
        animations->ResetAllTween();
    GetGameObject().SetActive(false);
}

Platform::Task<DailyBonusInputFlow> DailyBonusSimpleStage::Show(const DailyBonusStageInfo& stageInfo)
{
    // Made before the animation starts, so a press during it already has a source to complete.
    Platform::Task<DailyBonusInputFlow> input = NewInput();
    SetButton(collectButton, true);
    Paint(colorChanger, false);
    FillDailyBonusRewards(stageInfo.NormalRewards(), normalRewards, Platform::DefaultLogger());
    FillDailyBonusRewards(stageInfo.BoostedRewards(), boostedRewards, Platform::DefaultLogger());
    GetGameObject().SetActive(true);
    auto& animations = Required(stageAnimations, "simple stage");
    // Rewinds the show tweens, which may stand at their end from an earlier showing.
    animations.ResetTweenBy(ViewStage::Show);
    return ShowAndWait(animations.Play(ViewStage::Show), std::move(input));
}

Platform::Task<> DailyBonusSimpleStage::Collect()
{
    return CollectAsync(Ref<DailyBonusSimpleStage>(*this), Required(stageAnimations, "simple stage").Play(ViewStage::Collect));
}

// The animation is already playing when this starts. The button goes off only after it, and only
// if the stage still exists.
Platform::Task<> DailyBonusSimpleStage::CollectAsync(Ref<DailyBonusSimpleStage> self, Platform::Task<> played)
{
    co_await played;
    if (self)
        SetButton(self->collectButton, false);
}

void DailyBonusSimpleStage::Subscribe()
{
    // Drops an earlier listener, so subscribing twice does not leave two on the button.
    _click.Dispose();
    if (auto* button = collectButton.Get())
        _click = button->OnClick().AddListener([this] { Resolve(DailyBonusInputFlow::Collect); });
}

void DailyBonusSimpleStage::Unsubscribe()
{
    _click.Dispose();
}

// --- DailyBonusBoostedStage ---

void DailyBonusBoostedStage::Initialize()
{
    // Two animation sets are prepared, and Show later picks one. The plain set reports to the
    // stage alone, the other to the stage and then the card. Both sets are required, while a
    // missing card only shortens the listener list.
    auto& plain = Required(noAdsStageAnimations, "boosted stage");
    plain.Initialize(*this);
    plain.InitializeAllTween();
    auto& withCard = Required(adsStageAnimations, "boosted stage");
    auto listeners = std::make_shared<ViewStages::ViewStageListeners>();
    listeners->push_back(Ref<ViewStages::IViewStageListener>(*this));
    if (auto* card = adsView.Get())
        listeners->push_back(Ref<ViewStages::IViewStageListener>(*card));
    withCard.Initialize(std::move(listeners));
    withCard.InitializeAllTween();
}

void DailyBonusBoostedStage::ResetAll()
{
    if (auto* animations = adsStageAnimations.Get())
        animations->ResetAllTween();
    if (auto* animations = noAdsStageAnimations.Get())
        animations->ResetAllTween();
    GetGameObject().SetActive(false);
}

// Throws until Show has picked a set, so Collect and Skip need a Show before them.
ViewStages::ViewStageAnimations& DailyBonusBoostedStage::ActiveStage() const
{
    return Required(_activeStage, "boosted stage (not shown)");
}

Platform::Task<DailyBonusInputFlow> DailyBonusBoostedStage::Show(const DailyBonusStageInfo& stageInfo)
{
    FillDailyBonusRewards(stageInfo.BoostedRewards(), boostedRewards, Platform::DefaultLogger());
    Platform::Task<DailyBonusInputFlow> input = NewInput();
    // The type is stored before the animation plays because Subscribe and Collect choose by it.
    // Boosted gives `plain` true: the set without the card, the collect button on, the card's band
    // off. BoostedWithAds gives the reverse.
    _activeStageType = stageInfo.StartStageType();
    const bool plain = _activeStageType == DailyBonusStageType::Boosted;
    _activeStage = plain ? noAdsStageAnimations : adsStageAnimations;
    SetButton(collectButton, plain);
    // The card's layout (its tinted band, the card in it) only with the card.
    if (auto* tint = adsColorChanger.Get())
        tint->GetGameObject().SetActive(!plain);
    // Only the tint of the layout in use is painted, in the boosted colour.
    Paint(plain ? collectedColorChanger : adsColorChanger, true);
    GetGameObject().SetActive(true);
    auto& animations = ActiveStage();
    animations.ResetTweenBy(ViewStage::Show);
    return ShowAndWait(animations.Play(ViewStage::Show), std::move(input));
}

void DailyBonusBoostedStage::Subscribe()
{
    Unsubscribe();
    // Listens to one source only: the card when it is part of the layout, otherwise the button.
    // With the card layout but no card set, nothing is subscribed.
    if (_activeStageType == DailyBonusStageType::BoostedWithAds)
    {
        if (auto* card = adsView.Get())
            _reaction = SubscribeCard(*card);
    }
    else if (auto* button = collectButton.Get())
        _click = button->OnClick().AddListener([this] { Resolve(DailyBonusInputFlow::Collect); });
}

void DailyBonusBoostedStage::Unsubscribe()
{
    _click.Dispose();
    _reaction.Dispose();
}

Platform::Task<> DailyBonusBoostedStage::Collect()
{
    // Listening stops before the video starts, so the card's later reactions do not reach Resolve.
    Unsubscribe();
    if (_activeStageType == DailyBonusStageType::BoostedWithAds)
        if (auto* card = adsView.Get())
            card->ShowAds();
    return CollectAsync(Ref<DailyBonusBoostedStage>(*this), ActiveStage().Play(ViewStage::Collect));
}

Platform::Task<> DailyBonusBoostedStage::CollectAsync(Ref<DailyBonusBoostedStage> self, Platform::Task<> played)
{
    co_await played;
    if (self)
        SetButton(self->collectButton, false);
}

Platform::Task<> DailyBonusBoostedStage::Skip()
{
    return ActiveStage().Play(ViewStage::Hide);
}

// --- DailyBonusAdsStage ---

void DailyBonusAdsStage::Initialize()
{
    // The flowers are optional, but the animation set below is required and throws when unset.
    if (auto* flowers = flowerTween.Get())
        flowers->InitAll();
    auto& animations = Animations();
    auto listeners = std::make_shared<ViewStages::ViewStageListeners>();
    listeners->push_back(Ref<ViewStages::IViewStageListener>(*this));
    if (auto* card = adsView.Get())
        listeners->push_back(Ref<ViewStages::IViewStageListener>(*card));
    animations.Initialize(std::move(listeners));
    animations.InitializeAllTween();
}

void DailyBonusAdsStage::ResetAll()
{
    if (auto* animations = stageAnimations.Get())
        animations->ResetAllTween();
    GetGameObject().SetActive(false);
}

ViewStages::ViewStageAnimations& DailyBonusAdsStage::Animations() const
{
    return Required(stageAnimations, "video stage");
}

Platform::Task<DailyBonusInputFlow> DailyBonusAdsStage::Show(const DailyBonusStageInfo& stageInfo)
{
    FillDailyBonusRewards(stageInfo.NormalRewards(), items, Platform::DefaultLogger());
    Paint(colorChanger, false);
    Platform::Task<DailyBonusInputFlow> input = NewInput();
    GetGameObject().SetActive(true);
    // The flowers run only when the dialog opened on this stage. After the simple stage the same
    // info arrives with start type Simple, so they stay still.
    if (stageInfo.StartStageType() == DailyBonusStageType::Ads)
        if (auto* flowers = flowerTween.Get())
        {
            flowers->ResetAll();
            flowers->RunAll();
        }
    auto& animations = Animations();
    animations.ResetTweenBy(ViewStage::Show);
    return ShowAndWait(animations.Play(ViewStage::Show), std::move(input));
}

void DailyBonusAdsStage::Subscribe()
{
    // Showing the stage again replaces the card subscription instead of adding a second one.
    Unsubscribe();
    if (auto* card = adsView.Get())
        _reaction = SubscribeCard(*card);
}

void DailyBonusAdsStage::Unsubscribe()
{
    _reaction.Dispose();
}

Platform::Task<> DailyBonusAdsStage::Collect()
{
    // As in the boosted stage, the subscription ends before the video begins.
    Unsubscribe();
    if (auto* card = adsView.Get())
        card->ShowAds();
    return Animations().Play(ViewStage::Collect);
}

// Plays the closing animation only; ResetAll is what switches the object off.
Platform::Task<> DailyBonusAdsStage::Hide()
{
    return Animations().Play(ViewStage::Hide);
}

// The dialog passes this on as its own ads placement, so the card's setting is the single source
// of the name.
std::string DailyBonusAdsStage::Placement() const
{
    auto* card = adsView.Get();
    return card != nullptr ? card->placementInfo.AdsPlacement() : std::string();
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
