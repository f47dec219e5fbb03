/*
 * Supplies the boot with sequences that have no steps in them. The public builders differ only in
 * the operation name they pass to Empty, which reports the call and makes the result.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Services/Boot/IBootSequences.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the boot's step lists until they are built: every list is empty, so a boot starts the loading screen and ends.
class BootSequencesPlaceholder final : public Placeholder,
    public ApplicationLayer::Boot::IBootSequences
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Boot::IBootSequences>;

    explicit BootSequencesPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IBootSequences", std::move(loggerProvider))
    {
    }

    ApplicationLayer::Boot::BootSequence BuildProgressLoaderBootSequence() override
    {
        return Empty("BuildProgressLoaderBootSequence");
    }
    ApplicationLayer::Boot::BootSequence BuildTutorialInitializationSequence() override
    {
        return Empty("BuildTutorialInitializationSequence");
    }
    ApplicationLayer::Boot::BootSequence BuildDefaultInitializationSequence() override
    {
        return Empty("BuildDefaultInitializationSequence");
    }
    ApplicationLayer::Boot::BootSequence BuildBackgroundBootSequence() override
    {
        return Empty("BuildBackgroundBootSequence");
    }

private:
    // Takes the builder's name so that the call is reported as, say, BuildBackgroundBootSequence
    // and not as Empty. A new builder should pass its own name in the same way.
    ApplicationLayer::Boot::BootSequence Empty(std::string_view operation)
    {
        Called(operation);
        // Each call makes a new sequence, so no two callers share one.
        return {};
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
