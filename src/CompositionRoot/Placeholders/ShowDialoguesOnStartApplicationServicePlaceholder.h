/*
 * Lets the start-up sequence run straight through its dialogs: each awaited step returns a
 * completed task, so the next can follow immediately. The steps share no state, and none depends
 * on another having been called first. Each has its own operation name, so the debug lines list
 * the steps a run reached, in the order of their first calls.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Popups/IShowDialoguesOnStartApplicationService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the start-up dialogs until they are built: no dialog is due and no sign-in screen shows.
class ShowDialoguesOnStartApplicationServicePlaceholder final : public Placeholder,
                                   public Api::Popups::IShowDialoguesOnStartApplicationService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Popups::IShowDialoguesOnStartApplicationService>;

    explicit ShowDialoguesOnStartApplicationServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IShowDialoguesOnStartApplicationService", std::move(loggerProvider))
    {
    }

    // No blocker goes up, so input is not held back between this call and CloseUIBlockerDialog().
    Platform::Task<> ShowUIBlockerDialog() override { return Done("ShowUIBlockerDialog"); }
    // Completes at once because no login screen is open; it does not show that the player signed
    // in.
    Platform::Task<> WaitForClosingLoginScreen() override { return Done("WaitForClosingLoginScreen"); }
    Platform::Task<> TryShowNewsPopUp() override { return Done("TryShowNewsPopUp"); }
    Platform::Task<> ShowOffersOnStart() override { return Done("ShowOffersOnStart"); }
    Platform::Task<> ShowStarPass() override { return Done("ShowStarPass"); }
    Platform::Task<> ShowHolidayDialog() override { return Done("ShowHolidayDialog"); }
    // Nothing is exchanged or credited; the completed task only lets the sequence go on.
    Platform::Task<> TapJoyExchange() override { return Done("TapJoyExchange"); }
    Platform::Task<> TryShowZUDAMarketplaceRewardDialog() override { return Done("TryShowZUDAMarketplaceRewardDialog"); }
    Platform::Task<> ShowTapResearchExchange() override { return Done("ShowTapResearchExchange"); }
    // Does nothing even without an earlier ShowUIBlockerDialog(), so an unpaired or repeated close
    // is harmless.
    void CloseUIBlockerDialog() override { Called("CloseUIBlockerDialog"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
