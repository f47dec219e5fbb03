#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/SpecialOffers/IChallengeSubmitOffer.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the offer after a submitted challenge until the special offers are built: none is due.
class ChallengeSubmitOfferPlaceholder final : public Placeholder,
                                   public Api::SpecialOffers::IChallengeSubmitOffer
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::SpecialOffers::IChallengeSubmitOffer>;

    explicit ChallengeSubmitOfferPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IChallengeSubmitOffer", std::move(loggerProvider))
    {
    }

    Platform::Task<> ShowOfferAfterChallengeSubmit() override { return Done("ShowOfferAfterChallengeSubmit"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
