#pragma once

#include "Framework/Core/Commands/AsyncCommand.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Commands
{

// Hides the dialog when it is showing (a hidden one hears no second Close, unlike
// `DialoguesSystem::Hide`) and completes as soon as Hide returns, without waiting for a hide
// animation. Errors fail the command.
template <typename TDialog> class HideDialogCommand final : public Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>>;
    explicit HideDialogCommand(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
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
        if (dialog->IsShowing())
            dialog->Hide();
    }

    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
};

} // namespace Drapo::PresentationLayer::Views::Commands
