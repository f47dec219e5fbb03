/*
 * Declares the panels that the tutorial scene flow switches between: the game concept, the
 * challenge card and the results. The public members are references set from outside, and the code
 * tests each Ref among them before use, so a panel with a part left out still works with the rest.
 * Services come in through Construct, which has to run before the panel is used for its clicks and
 * events to reach them. Subscriptions are held as disposables and given up when the panel is
 * disabled or destroyed.
 */
#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Cache/ICacheService.h"
#include "Api/Cache/ILooksMetadataService.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Routing/IRouter.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/Common/Tweeners/BaseTweenSequence/BounceTween.h"
#include "Views/Common/Tweeners/BaseTweenSequence/ChangeListColorsByOrder.h"
#include "Views/Common/Tweeners/BaseTweenSequence/ColorTweenSequenceWithWaitForEnd.h"
#include "Views/Common/Tweeners/TweenSequence.h"
#include "Views/Tutorial/RewardsContainer.h"
#include "Views/Tutorial/TutorialLooksLoader.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Tutorial
{

using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;

// The first panel of a new player: the tutorial look's picture, its most expensive clothes
// rewards and the tutorial challenge's card; its button passes the game concept, once.
class TutorialGameConceptShowPanel final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> girlImage;
    Platform::Engine::Ref<RewardsContainer> rewardsContainer;
    // Run after showSequence when the panel is animated, or forced to its end state when it is
    // not.
    Platform::Engine::Ref<Common::Tweeners::BaseTweenSequence::ChangeListColorsByOrder> changeListColorsByOrder;
    Platform::Engine::Ref<Challenges::Cards::CardChallengeView> cardChallengeView;
    // Plays the panel in; Hide plays the same sequence inverted, so there is no separate one for
    // the way out.
    Common::Tweeners::TweenSequence showSequence;
    Platform::Engine::Ref<Platform::Engine::Button> finishStepButton;

    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                   std::shared_ptr<ApplicationLayer::Cache::ILooksMetadataService> looksMetadataService,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                   std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlagService,
                   std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService);
    using InjectMethod = Platform::DI::Method<&TutorialGameConceptShowPanel::Construct>;

    // The panel shown with the data, its animation played; the button answers once it is over.
    Platform::Task<> ShowAsync(Shared::Models::Users::Responses::TutorialData data);
    // The task ends once the panel's object is switched off, or early if the panel is destroyed
    // during the animation.
    Platform::Task<> Hide();
    // Completes the GameConceptShow step. It does not hide the panel: the scene flow does that
    // when the step is reported.
    void FinishStep();
    void SetInteractableButton(bool interactable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Static, with a Ref in place of `this`, so that the coroutine can find out that the panel was
    // destroyed while it waited.
    static Platform::Task<> Show(Platform::Engine::Ref<TutorialGameConceptShowPanel> self,
                                 Shared::Models::Users::Responses::TutorialData data);
    static Platform::Task<> RunHide(Platform::Engine::Ref<TutorialGameConceptShowPanel> self);

    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<ApplicationLayer::Cache::ILooksMetadataService> _looksMetadataService;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEventsService;
    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> _featureFlagService;
    // Replaced on each show; null until the first one.
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
    // Empty while the panel is disabled and after FinishStep.
    Platform::Rx::Disposable _finishClick;
};

// The tutorial challenge's card: its button opens the challenge for dressing.
class TutorialChallengePanel final : public Platform::Engine::Behaviour
{
public:
    // The divisor for vertical positions in Start: an element whose rect has exactly this height
    // stays where it was placed.
    static constexpr float HeightEtalonForAspect1125X2436 = 779.22f;

    // A tap here replays the yellow backing's animation and opens nothing.
    Platform::Engine::Ref<Platform::Engine::Button> backgroundButton;
    Platform::Engine::Ref<Challenges::Cards::CardChallengeView> cardChallengeView;
    // Started by a tap on the background; Hide stops it before the card leaves.
    Platform::Engine::Ref<Common::Tweeners::BaseTweenSequence::ColorTweenSequenceWithWaitForEnd> yellowBackgroundComponent;
    // Started by Show without being waited for, so both Hide and OnDestroy have to stop it.
    Platform::Engine::Ref<Common::Tweeners::BaseTweenSequence::BounceTween> mainScreenTween;

    void Construct(std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                   std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService);
    using InjectMethod = Platform::DI::Method<&TutorialChallengePanel::Construct>;

    // Returns at once, with the animation still running. A null challenge leaves the card
    // unchanged.
    void Show(const ChallengePtr& challenge);
    Platform::Task<> Hide();
    // Tracks the tap, opens the challenge through the router, then vibrates. It does not depend on
    // the card, so the scene flow can call it with the panel hidden.
    void OnMainButtonClicked(const ChallengePtr& challenge);
    void StartChallenge(const ChallengePtr& challenge) { OnMainButtonClicked(challenge); }
    void StartAnimationYellowScreen();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Task<> RunHide(Platform::Engine::Ref<TutorialChallengePanel> self);

    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEventsService;
    // Made in Start and disposed in OnDestroy, like _backgroundClick, so switching the panel off
    // does not end either of them.
    Platform::Rx::Disposable _cardClick;
    Platform::Rx::Disposable _backgroundClick;
};

// Shown once the look is submitted: the looks of the player's result group, over the scene's
// bottom menu.
class TutorialResultsPanel final : public Platform::Engine::Behaviour
{
public:
    Common::Tweeners::TweenSequence showSequence;
    // Played in full before the panel's object is switched off.
    Common::Tweeners::TweenSequence hideSequence;
    // Initialized by each Show and destroyed by Hide, so it follows the completed lists only
    // between the two.
    Platform::Engine::Ref<TutorialLooksLoader> tutorialLooksLoader;
    // Destroyed by Hide, after which the Ref resolves to null and a second Hide skips it.
    Platform::Engine::Ref<Platform::Engine::GameObject> tutorialBottomMenu;

    // The task ends with the show animation, not with the picture loads.
    Platform::Task<> Show();
    Platform::Task<> Hide();

private:
    static Platform::Task<> RunShow(Platform::Engine::Ref<TutorialResultsPanel> self);
    static Platform::Task<> RunHide(Platform::Engine::Ref<TutorialResultsPanel> self);
};

} // namespace Drapo::PresentationLayer::Views::Tutorial
