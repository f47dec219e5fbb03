/*
 * Runs the three panels of the tutorial scene: filling them with data, playing their animations in
 * and out, and passing taps on to the tutorial service or the router. The public show and hide
 * calls that take time wrap `this` in a Ref and hand it to a static coroutine, which tests the Ref
 * after a wait before touching the panel again. Hiding ends by switching the panel's object off,
 * and the scene flow reads that active state to decide whether a panel still needs hiding.
 */
#include "Views/Tutorial/TutorialPanels.h"

#include "Platform/Engine/UI/RectTransform.h"

namespace Drapo::PresentationLayer::Views::Tutorial
{

using Platform::Engine::Ref;
using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

void TutorialGameConceptShowPanel::Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                                             std::shared_ptr<ApplicationLayer::Cache::ILooksMetadataService> looksMetadataService,
                                             std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                                             std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlagService,
                                             std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService)
{
    _tutorialService = std::move(tutorialService);
    _looksMetadataService = std::move(looksMetadataService);
    _tutorialEventsService = std::move(tutorialEventsService);
    _featureFlagService = std::move(featureFlagService);
    // The panel keeps no cache service of its own: it goes straight to the rewards container,
    // which therefore has to be assigned before the injection.
    if (auto* rewards = rewardsContainer.Get())
        rewards->SetCacheService(std::move(cacheService));
}

// Pairs with OnDisable: the listener is added on enabling and disposed on disabling, so switching
// the panel off and on does not stack listeners.
void TutorialGameConceptShowPanel::OnEnable()
{
    if (auto* button = finishStepButton.Get())
        _finishClick = button->OnClick().AddListener([this] { FinishStep(); });
}

void TutorialGameConceptShowPanel::OnDisable()
{
    _finishClick.Dispose();
    _finishClick = {};
}

Platform::Task<> TutorialGameConceptShowPanel::ShowAsync(Shared::Models::Users::Responses::TutorialData data)
{
    return Show(Ref<TutorialGameConceptShowPanel>(this), std::move(data));
}

// The arguments are taken by value, so the data stays in the coroutine's frame through the waits,
// whatever the caller does with its own copy.
Platform::Task<> TutorialGameConceptShowPanel::Show(Ref<TutorialGameConceptShowPanel> self,
                                                   Shared::Models::Users::Responses::TutorialData data)
{
    // Off until the last line, so that a tap during the animation cannot pass the step.
    self->SetInteractableButton(false);
    // A repeated show disposes the loader of the one before, so that an older picture load is not
    // left to the new one.
    if (self->_imageLoader)
        self->_imageLoader->Dispose();
    self->_imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    self->_imageLoader->DisposeOnDestroy(*self.Get());
    const auto metadata = self->_looksMetadataService ? self->_looksMetadataService->Metadata() : nullptr;
    // A reply without the look's picture leaves the picture as it is.
    if (auto* girl = self->girlImage.Get(); girl != nullptr && data.LookPreviewPath && !data.LookPreviewPath->empty())
    {
        // Base and path are joined as they stand, with no separator added: "looks/" and "a.png"
        // give "looks/a.png". Without metadata or a base the path is used alone.
        const std::string base = metadata && !metadata->BaseUrl.IsNull() ? std::string(*metadata->BaseUrl) : std::string();
        self->_imageLoader->Into(*girl)
            .WithUrl(base + *data.LookPreviewPath)
            .WithEndAction(
                [image = Ref<Platform::Engine::Image>(*girl)]
                {
                    // The load may end after the image has gone, so the captured Ref is resolved
                    // here and not when the load starts.
                    if (auto* shown = image.Get())
                        shown->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
                })
            .StartLoading();
    }
    if (auto* rewards = self->rewardsContainer.Get())
    {
        // The card is disabled before the update, so what an earlier show left does not carry over
        // into this data.
        rewards->ForceDisableCard();
        rewards->UpdateRewardViewCard(data);
    }
    self->GetGameObject().SetActive(true);
    if (auto* card = self->cardChallengeView.Get(); card != nullptr && !data.TutorialChallenge.IsNull())
        card->Show(std::make_shared<const Shared::Models::Rewards::Responses::ChallengeModel>(*data.TutorialChallenge));
    auto* colours = self->changeListColorsByOrder.Get();
    // Only a flag read as off skips the animation and sets the colours at once. Without a flag
    // service the animated branch runs.
    if (self->_featureFlagService && !self->_featureFlagService->IsFirstTutorialAnimationEnabled())
    {
        if (colours != nullptr)
            colours->ForceSet();
    }
    else
    {
        co_await self->showSequence.Run();
        if (!self)
            co_return;
        // Resolved again instead of reusing `colours`: that pointer was read before the wait, and
        // its component may have gone since.
        if (auto* list = self->changeListColorsByOrder.Get())
            co_await list->Run();
        if (!self)
            co_return;
    }
    self->SetInteractableButton(true);
}

// Runs on the button's click, and also straight from the scene flow when the concept panel is
// switched off. In that second case the object is already inactive, so the event is sent with
// false.
void TutorialGameConceptShowPanel::FinishStep()
{
    if (_tutorialEventsService)
        _tutorialEventsService->TrackTutorialStartButtonClick(IsActiveAndEnabled());
    if (auto* button = finishStepButton.Get())
    {
        // The button is silenced before the step completes: completing it may set off the panel's
        // hiding at once, and a second tap must not complete the step again.
        button->OnClick().RemoveAllListeners();
        button->SetInteractable(false);
    }
    _finishClick = {};
    if (_tutorialService)
        _tutorialService->CompleteStep(Step::GameConceptShow);
}

void TutorialGameConceptShowPanel::SetInteractableButton(bool interactable)
{
    if (auto* button = finishStepButton.Get())
        button->SetInteractable(interactable);
}

Platform::Task<> TutorialGameConceptShowPanel::Hide()
{
    return RunHide(Ref<TutorialGameConceptShowPanel>(this));
}

Platform::Task<> TutorialGameConceptShowPanel::RunHide(Ref<TutorialGameConceptShowPanel> self)
{
    // The animation has to end before the object is switched off, or the player would not see it.
    // The colour tween is stopped in between, so it does not go on for a hidden panel.
    co_await self->showSequence.Invert();
    if (!self)
        co_return;
    if (auto* colours = self->changeListColorsByOrder.Get())
        colours->SafeKillTween();
    self->GetGameObject().SetActive(false);
}

void TutorialChallengePanel::Construct(std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                                       std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                                       std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService)
{
    _router = std::move(router);
    _vibrationService = std::move(vibrationService);
    _tutorialEventsService = std::move(tutorialEventsService);
}

// The position is scaled from its current value, so this must run once per panel: a second pass
// would scale the scaled position again.
void TutorialChallengePanel::Start()
{
    // Placed for the reference screen's height: the card and the yellow backing keep their share
    // of the height on any screen.
    const auto rescale = [](Platform::Engine::Component* component)
    {
        if (component == nullptr)
            return;
        // A component without a RectTransform has no height to scale by and keeps its place.
        auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&component->GetGameObject().GetTransform());
        if (rect == nullptr)
            return;
        auto position = rect->LocalPosition();
        // With a rect height of 1558.44, twice the reference, y = 100 becomes 200; with 389.61,
        // half of it, y = 100 becomes 50. The sign is kept.
        position.y = position.y * rect->Rect().height / HeightEtalonForAspect1125X2436;
        rect->SetLocalPosition(position);
    };
    rescale(cardChallengeView.Get());
    rescale(yellowBackgroundComponent.Get());
    // Both subscriptions capture `this` and last until OnDestroy, not just while the panel is
    // enabled.
    if (auto* card = cardChallengeView.Get())
        _cardClick = card->StyleButtonClicked().Subscribe([this](const ChallengePtr& challenge) { OnMainButtonClicked(challenge); });
    if (auto* button = backgroundButton.Get())
        _backgroundClick = button->OnClick().AddListener([this] { StartAnimationYellowScreen(); });
}

void TutorialChallengePanel::OnDestroy()
{
    if (auto* tween = mainScreenTween.Get())
        tween->SafeKillTween();
    _cardClick.Dispose();
    _backgroundClick.Dispose();
}

void TutorialChallengePanel::Show(const ChallengePtr& challenge)
{
    GetGameObject().SetActive(true);
    // Without a challenge the panel still appears and the card keeps what it had.
    if (auto* card = cardChallengeView.Get(); card != nullptr && challenge)
        card->Show(challenge);
    if (auto* tween = mainScreenTween.Get())
        tween->Run().Forget();
}

void TutorialChallengePanel::OnMainButtonClicked(const ChallengePtr& challenge)
{
    // Tracked before the router is called, so the active state sent is the one at the moment of
    // the tap. The scene flow also calls this with the panel switched off, and the event then
    // carries false.
    if (_tutorialEventsService)
        _tutorialEventsService->TrackMainScreenTutorialChallengeClick(IsActiveAndEnabled());
    if (_router)
        _router->OpenDetailedInfo(challenge);
    if (_vibrationService)
        _vibrationService->LightTouch();
}

void TutorialChallengePanel::StartAnimationYellowScreen()
{
    if (auto* yellow = yellowBackgroundComponent.Get())
        yellow->Run().Forget();
}

Platform::Task<> TutorialChallengePanel::Hide()
{
    return RunHide(Ref<TutorialChallengePanel>(this));
}

Platform::Task<> TutorialChallengePanel::RunHide(Ref<TutorialChallengePanel> self)
{
    if (auto* yellow = self->yellowBackgroundComponent.Get())
        yellow->SafeKillTween();
    // A card that is not visible has nothing to animate, so the wait is skipped and the panel is
    // switched off straight away.
    if (auto* card = self->cardChallengeView.Get(); card != nullptr && card->GetGameObject().ActiveInHierarchy())
        co_await card->Hide();
    if (!self)
        co_return;
    if (auto* tween = self->mainScreenTween.Get())
        tween->SafeKillTween();
    self->GetGameObject().SetActive(false);
}

Platform::Task<> TutorialResultsPanel::Show()
{
    return RunShow(Ref<TutorialResultsPanel>(this));
}

Platform::Task<> TutorialResultsPanel::RunShow(Ref<TutorialResultsPanel> self)
{
    // The looks start loading before the panel appears. Their loads are not waited for here, so
    // the show animation can end while pictures are still arriving.
    if (auto* looks = self->tutorialLooksLoader.Get())
        looks->Initialize();
    self->GetGameObject().SetActive(true);
    // The panel is not touched after this wait, so no test of `self` follows it.
    co_await self->showSequence.Run();
}

Platform::Task<> TutorialResultsPanel::Hide()
{
    return RunHide(Ref<TutorialResultsPanel>(this));
}

Platform::Task<> TutorialResultsPanel::RunHide(Ref<TutorialResultsPanel> self)
{
    // Ends the list subscription first, so that a list arriving during the hide animation does not
    // start new loads.
    if (auto* looks = self->tutorialLooksLoader.Get())
        looks->Destroy();
    // The menu is destroyed, not hidden, and before the animation starts: showing the panel again
    // would not bring it back.
    if (auto* menu = self->tutorialBottomMenu.Get())
        Platform::Engine::Object::Destroy(menu);
    co_await self->hideSequence.Run();
    if (!self)
        co_return;
    self->GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
