/*
 * Turns view changes, redrawn looks and closed hints into one call that has the guided steps
 * checked and then reports the current view to the tracker. Awake may switch the whole object off;
 * otherwise OnEnable subscribes and OnDisable drops the subscriptions. The hint callbacks share a
 * flag with the check, which does nothing while the flag is set.
 */
#include "Views/Tutorial/Microonboarding/MicroonboardingsController.h"

#include "Platform/Engine/GameObject.h"

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

void MicroonboardingsController::Construct(
    std::shared_ptr<ApplicationLayer::Tutorial::IMicroonboardingConditions> microonboardingConditions,
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService,
    std::shared_ptr<Api::Analytics::ITutorialProgressEventTracker> tutorialProgressEventTracker)
{
    _microonboardingConditions = std::move(microonboardingConditions);
    _dressUpService = std::move(dressUpService);
    _dressUpViewService = std::move(dressUpViewService);
    _tutorialService = std::move(tutorialService);
    _hintService = std::move(hintService);
    _tutorialProgressEventTracker = std::move(tutorialProgressEventTracker);
}

void MicroonboardingsController::Awake()
{
    if (_tutorialService && _tutorialService->IsStepCompleted(Step::DressCodeReminder))
        GetGameObject().SetActive(false);
}

void MicroonboardingsController::OnEnable()
{
    // These four are needed by the subscriptions and the check, so the check can use them without
    // testing again. The tutorial service and the tracker may be null.
    if (!_microonboardingConditions || !_dressUpService || !_dressUpViewService || !_hintService)
        return;
    _subscriptions.Add(_dressUpViewService->ViewTypeChanged().Subscribe(
        [this](const ApplicationLayer::UserServices::ViewType&) { TryCheckConditionForMicroonboarding(); }));
    _subscriptions.Add(_dressUpService->LookImagesUpdated().Subscribe(
        [this](const ::Drapo::DressUpServices::IDressUpService::LookPtr&) { TryCheckConditionForMicroonboarding(); }));
    _subscriptions.Add(_hintService->HintShowed().Subscribe(
        [this](const ApplicationLayer::DressUpServices::Hints::HintMessage&) { _hintOpened = true; }));
    _subscriptions.Add(_hintService->HintClosed().Subscribe(
        [this](const Platform::Unit&)
        {
            // Must be cleared before the check, which would otherwise return at once.
            _hintOpened = false;
            TryCheckConditionForMicroonboarding();
        }));
}

void MicroonboardingsController::OnDisable()
{
    // The callbacks hold a bare `this`, so they must not stay subscribed; the next OnEnable adds
    // them anew.
    _subscriptions.Clear();
}

void MicroonboardingsController::TryCheckConditionForMicroonboarding()
{
    if (_hintOpened)
        return;
    _microonboardingConditions->CheckConditionChanges();
    // Told after each check, so a redrawn look reports the view type even if it has not changed.
    if (_tutorialProgressEventTracker)
        _tutorialProgressEventTracker->TutorialDressUpViewChanged(_dressUpViewService->GetViewType());
}

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
