/*
 * Declares the panel that shows bonuses on sliders and the button that opens their dialog. Both
 * are filled in from outside, with public references set by the template and services passed to
 * Construct, and both hook their events in Start and let go of them in OnDestroy. They share no
 * state, so either works without the other.
 */
#pragma once

#include "Api/DressUp/IBonusService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Rx/Disposable.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

// The look's score bonuses, one slider each (slider i shows bonus i), moving to the current
// look's values after every clothes change.
class BonusesPanel final : public Platform::Engine::Behaviour
{
public:
    // The length of a slider's tween, the same for every slider however far it has to move.
    static constexpr float Duration = 0.5f;

    // The order is the meaning: it must follow the order in which the bonus service returns the
    // bonuses. Null entries are skipped without shifting the others.
    std::vector<Platform::Engine::Ref<Platform::Engine::Slider>> bonusesSliders;

    void Construct(std::shared_ptr<ApplicationLayer::DressUpServices::IBonusService> bonusService,
                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                   std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);
    using InjectMethod = Platform::DI::Method<&BonusesPanel::Construct>;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLookUpdated(const ::Drapo::DressUpServices::IDressUpService::LookPtr& look);

    std::shared_ptr<ApplicationLayer::DressUpServices::IBonusService> _bonusService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _itemUpdateNotifier;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    // Its handler captures `this`, so it must not outlive the panel; OnDestroy disposes it.
    Platform::Disposable _itemUpdated;
};

// The button that opens the bonuses dialog.
class BonusButton final : public Platform::Engine::Behaviour
{
public:
    // Must be set before Start, which adds the click listener once and does not look again.
    Platform::Engine::Ref<Platform::Engine::Button> bonusButton;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem);
    using InjectMethod = Platform::DI::Method<&BonusButton::Construct>;

    // Starts the dialog's show and returns at once.
    void OnBonusClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    Platform::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
