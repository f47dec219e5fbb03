#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Api::Popups
{

// The start-up popup chain: the dialogs a start may show over the home screen, behind the chain's
// own blocker dialog. Each operation completes when its dialog (if any) is done with. Main thread
// only.
class IShowDialoguesOnStartApplicationService
{
public:
    virtual ~IShowDialoguesOnStartApplicationService() = default;

    // Gets and shows the chain's blocker dialog.
    virtual Platform::Task<> ShowUIBlockerDialog() = 0;
    // Waits, checking once per frame, until the sign-in screen is no longer active.
    virtual Platform::Task<> WaitForClosingLoginScreen() = 0;
    virtual Platform::Task<> TryShowNewsPopUp() = 0;
    virtual Platform::Task<> ShowOffersOnStart() = 0;
    // The season pass's start data from the start-up reply.
    virtual Platform::Task<> ShowStarPass() = 0;
    virtual Platform::Task<> ShowHolidayDialog() = 0;
    virtual Platform::Task<> TapJoyExchange() = 0;
    virtual Platform::Task<> TryShowZUDAMarketplaceRewardDialog() = 0;
    virtual Platform::Task<> ShowTapResearchExchange() = 0;
    // Hides the blocker dialog.
    virtual void CloseUIBlockerDialog() = 0;
};

} // namespace Drapo::Api::Popups
