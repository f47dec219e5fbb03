#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/ChallengeScreen/ISubmitLookService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the look submission until the challenges are built: the server is not asked and the reply is empty.
class SubmitLookServicePlaceholder final : public Placeholder,
                                   public ApplicationLayer::ChallengeScreen::ISubmitLookService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::ChallengeScreen::ISubmitLookService>;

    explicit SubmitLookServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ISubmitLookService", std::move(loggerProvider))
    {
    }

    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> SubmitLook() override
    {
        Called("SubmitLook");
        return Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents>::FromResult({});
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
