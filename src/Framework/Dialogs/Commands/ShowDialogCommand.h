#pragma once

// The dialog commands: steps of a command chain (the router's transitions, the presenters'
// flows) that show, await and hide dialogs through the registry. Each gets its dialog with
// `DialoguesSystem::Get`, so a dialog never loaded is made and listed as open first. Made by the
// command executor through the container, which gives them the registry.

#include "Framework/Core/Commands/AsyncCommand.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/DI/TypeName.h"

#include <exception>
#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::Commands
{

namespace Detail
{
// The type's name without its namespaces ("Foo" for "A.B.Foo").
std::string ShortTypeName(const std::string& fullName);
} // namespace Detail

// Shows a dialog without a model. A failure (no template, a failing Show) is logged as an error
// "Failed to show <Type> dialog" and the command completes normally, so the chain goes on.
template <typename TDialog> class ShowDialogCommand final : public Framework::Core::Commands::AsyncCommand<>
{
    static_assert(std::is_base_of_v<Framework::Dialogs::BaseNoTargetDialog, TDialog>,
                  "shown without a model: a BaseNoTargetDialog");

public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;
    ShowDialogCommand(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                      std::shared_ptr<Platform::ILogger> logger)
        : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
    {
    }

protected:
    Platform::Task<> ExecuteInternal() override { return Run(_dialoguesSystem, _logger); }

private:
    static Platform::Task<> Run(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs,
                                std::shared_ptr<Platform::ILogger> logger)
    {
        std::exception_ptr failure;
        try
        {
            Platform::Task<Platform::Engine::Ref<TDialog>> got = dialogs->template Get<TDialog>();
            Platform::Engine::Ref<TDialog> dialog = co_await got;
            Platform::Task<> shown = dialog->Show();
            co_await shown;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (failure)
            Framework::Logger::LoggerExtensions::LogErrorException(
                logger.get(), failure,
                "Failed to show " + Detail::ShortTypeName(Platform::DI::TypeName<TDialog>()) + " dialog");
    }

    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::PresentationLayer::Views::Commands
