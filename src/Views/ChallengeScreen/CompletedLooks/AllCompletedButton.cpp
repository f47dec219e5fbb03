/*
 * Turns a tap on the see-all button into the completed-looks dialog: Construct stores the two
 * injected services, Start hooks the click, and the handler reads the services only when a tap
 * comes.
 */
#include "Views/ChallengeScreen/CompletedLooks/AllCompletedButton.h"

#include "Framework/Dialogs/Commands/ShowDialogCommand.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksDialog.h"

#include <utility>

namespace Drapo::Challenges::Cards
{

void AllCompletedButton::Construct(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                                   std::shared_ptr<::Framework::Device::IVibrationService> vibration)
{
    _commandExecutor = std::move(commandExecutor);
    _vibration = std::move(vibration);
}

void AllCompletedButton::Start()
{
    // With no button assigned, nothing is hooked.
    auto* target = button.Get();
    if (target == nullptr)
        return;
    // Ends with the button (its handles): `this` is alive at every tap.
    target->OnClick()
        .AddListener(
            [this]
            {
                // Each service is checked on its own, so a null vibration service still lets the
                // dialog open.
                if (_vibration)
                    _vibration->LightTouch();
                // The task is dropped, so the handler doesn't wait for the command's result.
                if (_commandExecutor)
                    Platform::Rx::ToTask(
                        _commandExecutor->Execute<PresentationLayer::Views::Commands::ShowDialogCommand<CompletedLooksDialog>>())
                        .Forget();
            })
        .AddTo(*this);
}

} // namespace Drapo::Challenges::Cards
