/*
 * Answers the load-progress error popup's call with an already completed task, so code awaiting it
 * goes on without any input from the player.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Client/ILoadProgressErrorPopups.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the load-progress error popup until it is built: nothing shows.
class LoadProgressErrorPopupsPlaceholder final : public Placeholder, public Client::Dependencies::ILoadProgressErrorPopups
{
public:
    explicit LoadProgressErrorPopupsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ILoadProgressErrorPopups", std::move(loggerProvider))
    {
    }

    Platform::Task<> SpecifiedAccountDoesNotHaveProgress() override
    {
        Called("SpecifiedAccountDoesNotHaveProgress");
        // With no popup open, no closing could complete the task later; a pending one would leave
        // the awaiting caller stuck.
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
