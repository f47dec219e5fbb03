#pragma once

#include "Framework/Core/Commands/AsyncCommand.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Commands
{

// Completes at the dialog's next hide, whoever causes it; at once when the dialog is not showing
// (a later show does not count). Errors fail the command.
template <typename TDialog>
class WaitDialogCloseCommand final : public Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>>;
    explicit WaitDialogCloseCommand(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
        : _dialoguesSystem(std::move(dialoguesSystem))
    {
    }

protected:
    Platform::Task<> ExecuteInternal() override { return Run(_dialoguesSystem); }

private:
    static Platform::Task<> Run(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs)
    {
        Platform::Task<Platform::Engine::Ref<TDialog>> got = dialogs->template Get<TDialog>();
        Platform::Engine::Ref<TDialog> dialog = co_await got;
        if (!dialog->IsShowing())
            co_return;
        Platform::Task<> closed = dialog->WaitForClosed();
        co_await closed;
    }

    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
};

} // namespace Drapo::PresentationLayer::Views::Commands
