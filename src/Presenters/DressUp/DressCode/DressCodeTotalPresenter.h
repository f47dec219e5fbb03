/*
 * Declares the button that sums up dress-code progress, and the view it drives. The presenter
 * pushes state in one direction: on each refresh the view first gets its visibility, then a
 * finished text. Taps come back through ShowDressCodes, which changes the shared view type and
 * does not touch the button itself. OnStart must run before the button follows the look or the
 * language, because the subscriptions are made there.
 */
#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
{

// The dress-code total button: its "ready of total" text, and whether it is there.
class IDressCodeTotal
{
public:
    virtual ~IDressCodeTotal() = default;

    // Gets text that is already translated and has its numbers filled in. It is also called while
    // the button is hidden, so it must work in that state.
    virtual void UpdateLocalization(const std::string& localizedText) = 0;
    // Called on every refresh, often with the same value as before, so repeating a state must do
    // no harm.
    virtual void Activate(bool activate) = 0;
};

// How many of the items the selected challenge's dress code asks for the look wears, out of how
// many (hidden when it asks for none), after every look change and language change; a tap opens
// the dress-code list (reported) or, when it is open, returns to the category selection.
class DressCodeTotalPresenter final : public ::Framework::Core::Presenters::BasePresenter<IDressCodeTotal>
{
public:
    // The localization key of the progress text. Its parameters are positional: the ready count
    // first, the total second, so a translation must keep to that order.
    static constexpr const char* ProgressTerm = "UI/DresscodeProgress";

    using Inject = Platform::DI::Constructor<
        IDressCodeTotal*, std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
        std::shared_ptr<::Drapo::DressUpServices::IDressCodeService>,
        std::shared_ptr<::Drapo::DressUpServices::IDressUpService>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
        std::shared_ptr<Api::Localization::ILocalization>, std::shared_ptr<::Framework::Device::IVibrationService>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;

    DressCodeTotalPresenter(IDressCodeTotal* view,
                            std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                            std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                            std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                            std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                            std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                            std::shared_ptr<Api::Localization::ILocalization> localization,
                            std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                            std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);

    void OnStart() override;
    void OnDestroy() override {}

    // The tap handler, which works as a toggle on the current view type.
    void ShowDressCodes();

private:
    // Recomputes everything from the services, so it can be called at any time and any number of
    // times after construction.
    void UpdateView();
    // Takes the sum UpdateView has already made, so the visibility and the text rest on the same
    // number.
    void SetViewLabel(int requirementsCount);

    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
