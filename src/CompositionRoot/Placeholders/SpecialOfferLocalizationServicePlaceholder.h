/*
 * Receives the special offers' reply and lets its texts go, leaving one debug line for the first
 * reply.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/SpecialOffers/ISpecialOfferLocalizationService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the special offers' texts until they are built: the reply's texts are dropped.
class SpecialOfferLocalizationServicePlaceholder final : public Placeholder,
    public ApplicationLayer::SpecialOffers::ISpecialOfferLocalizationService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::SpecialOffers::ISpecialOfferLocalizationService>;

    explicit SpecialOfferLocalizationServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ISpecialOfferLocalizationService", std::move(loggerProvider))
    {
    }

    // The nullable is not examined, so an empty reply and a filled one are treated alike. Nothing
    // is stored either: a second reply replaces nothing, and an empty one has no earlier texts to
    // clear.
    void SetResponse(const Platform::Nullable<Shared::Models::Users::Responses::SpecialOffersResponse>&) override
    {
        Called("SetResponse");
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
