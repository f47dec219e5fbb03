/*
 * Fulfils the account-progress notice interface without a screen: every notice hands its own name
 * to the base class's Done and returns the task it gets back. The class keeps no state of its own,
 * so no notice depends on an earlier one.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Client/IAccountProgressInformationalPopups.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the account-progress notices until they are built: nothing shows.
class AccountProgressInformationalPopupsPlaceholder final : public Placeholder,
                                                            public Client::Dependencies::IAccountProgressInformationalPopups
{
public:
    explicit AccountProgressInformationalPopupsPlaceholder(
        std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IAccountProgressInformationalPopups", std::move(loggerProvider))
    {
    }

    // The name is a plain string, so renaming the method means changing it here too.
    Platform::Task<> ProgressLoadedAppWillReboot() override { return Done("ProgressLoadedAppWillReboot"); }
    Platform::Task<> ProgressSaved() override { return Done("ProgressSaved"); }
    Platform::Task<> AccountConnected() override { return Done("AccountConnected"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
