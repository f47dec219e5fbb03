/*
 * Answers every search for an active home-screen card with null, after reporting the call.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/ChallengeScreen/IChallengeDialogs.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the home screen's cards until they are built: no card shows.
class ChallengeCardsContextPlaceholder final : public Placeholder,
                                   public ApplicationLayer::ChallengeScreen::IChallengeCardsContext
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::ChallengeScreen::IChallengeCardsContext>;

    explicit ChallengeCardsContextPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IChallengeCardsContext", std::move(loggerProvider))
    {
    }

    ICardView* FindActiveCard(int) const override
    {
        Called("FindActiveCard");
        // The argument plays no part: 0 and 7 both give null. Callers have to test the pointer
        // before they use the card.
        return nullptr;
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
