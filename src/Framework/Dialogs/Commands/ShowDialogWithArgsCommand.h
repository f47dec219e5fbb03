#pragma once

#include "Framework/Core/Commands/AsyncCommand.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Commands
{

// Shows a dialog with the command's argument as its model; `Dialog` is the dialog shown. Errors
// fail the command (the chain sees them).
template <typename TDialog, typename TArgs>
class ShowDialogWithArgsCommand final : public Framework::Core::Commands::AsyncCommand<TArgs>
{
    static_assert(std::is_base_of_v<Framework::Dialogs::BaseTargetDialog<TArgs>, TDialog>,
                  "shown with a model: a BaseTargetDialog of the argument");

public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>>;
    explicit ShowDialogWithArgsCommand(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem)
        : _dialoguesSystem(std::move(dialoguesSystem))
    {
    }

    Platform::Engine::Ref<TDialog> Dialog;

protected:
    Platform::Task<> ExecuteInternal(TArgs args) override
    {
        // The command keeps itself alive until this task ends (AsyncCommand), so `this` outlives it.
        Platform::Task<Platform::Engine::Ref<TDialog>> got = _dialoguesSystem->template Get<TDialog>();
        Dialog = co_await got;
        Platform::Task<> shown = Dialog->Show(std::move(args));
        co_await shown;
    }

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
};

} // namespace Drapo::PresentationLayer::Views::Commands
