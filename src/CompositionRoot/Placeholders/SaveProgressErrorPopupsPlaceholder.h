/*
 * Lets the save-progress flow pass its two error popups without stopping: each call is noted under
 * its own name and returns a completed task.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Client/ISaveProgressErrorPopups.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the save-progress error popups until they are built: nothing shows.
class SaveProgressErrorPopupsPlaceholder final : public Placeholder, public Client::Dependencies::ISaveProgressErrorPopups
{
public:
    explicit SaveProgressErrorPopupsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ISaveProgressErrorPopups", std::move(loggerProvider))
    {
    }

    Platform::Task<> SpecifiedAccountAlreadyHasProgress() override
    {
        Called("SpecifiedAccountAlreadyHasProgress");
        // Completion does not mean the player saw the message or made a choice; it only releases
        // the awaiting caller.
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> FailedToVerifyAccount() override
    {
        Called("FailedToVerifyAccount");
        // The failure is not reported to the player; the debug line from the first call is the one
        // trace of it here.
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
