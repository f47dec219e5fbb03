/*
 * Accepts the profile look's save state and discards it, leaving just the base class's debug line.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Profile/IProfileOperations.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the profile look's saved state until the profile is built.
class ProfileSavingServicePlaceholder final : public Placeholder,
                                   public ApplicationLayer::Profile::IProfileSavingService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Profile::IProfileSavingService>;

    explicit ProfileSavingServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IProfileSavingService", std::move(loggerProvider))
    {
    }

    // No field holds the flag, so true and false have the same effect. Both share one operation
    // name, so a later call with the other value writes no second line.
    void SetSaveState(bool) override { Called("SetSaveState"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
