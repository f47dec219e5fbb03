#pragma once

#include "Api/Analytics/ITutorialProgressEventTracker.h"
#include "Api/DressUp/Hints/IHintService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/Tutorial/IMicroonboardingConditions.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Rx/CompositeDisposable.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

// The dress-up screen's one controller of its overlays: the guided steps are checked again at
// every change of the screen's view and every redrawn look, except while the dress-up hint dialog
// is open (its closing checks once). Nothing is checked when it is enabled: the first check waits
// for the first change. Once the dress-code reminder is passed before the screen is made, the
// controller's object stays inactive for the screen's life.
class MicroonboardingsController final : public Platform::Engine::Behaviour
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::IMicroonboardingConditions> microonboardingConditions,
                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                   std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                   std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService,
                   std::shared_ptr<Api::Analytics::ITutorialProgressEventTracker> tutorialProgressEventTracker);
    using InjectMethod = Platform::DI::Method<&MicroonboardingsController::Construct>;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryCheckConditionForMicroonboarding();

    std::shared_ptr<ApplicationLayer::Tutorial::IMicroonboardingConditions> _microonboardingConditions;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> _hintService;
    std::shared_ptr<Api::Analytics::ITutorialProgressEventTracker> _tutorialProgressEventTracker;
    Platform::Rx::CompositeDisposable _subscriptions;
    bool _hintOpened = false;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
