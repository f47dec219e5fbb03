/*
 * Takes the place of the challenge cards for two callers: those that follow or change the open
 * challenges, and the one that delivers the start-up reply. Neither the reply nor a fetch reaches
 * the stream of open challenges, so the methods do not affect one another.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the challenge cards until they are built: first of the start-up reply's listeners; no challenge is open.
class ChallengeCardsServicePlaceholder final : public Placeholder,
    public ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService,
    public ApplicationLayer::API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService, ApplicationLayer::API::IInitializeResponseListener>;

    explicit ChallengeCardsServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IChallengeCardsService", std::move(loggerProvider))
    {
    }

    Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> OpenChallenges() const override
    {
        Called("OpenChallenges");
        // Nothing here calls OnNext on this subject, so a subscriber gets no list at all, not even
        // an empty one. Code that waits for a first list would go on waiting.
        return _openChallenges.AsObservable();
    }
    void RemoveFinishedChallenge(std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>) override
    {
        Called("RemoveFinishedChallenge");
    }
    Platform::Task<> Fetch() override
    {
        Called("Fetch");
        // The task is already complete, so a caller that awaits it goes straight on, with no new
        // list published.
        return Platform::Task<>::CompletedTask();
    }
    void Initialize(const Shared::Models::Users::Responses::InitializationResponse&) override { Called("Initialize"); }

private:
    Platform::Rx::Subject<std::shared_ptr<const ChallengeList>> _openChallenges;
};

} // namespace Drapo::CompositionRoot::Placeholders
