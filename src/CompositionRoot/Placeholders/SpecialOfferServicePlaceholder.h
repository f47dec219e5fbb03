/*
 * Behaves as a special-offer service whose offer list stays empty. The start-up reply and a reset
 * are both noted and ignored, so neither reaches the list. Subscribers read it through a stream
 * that already holds a value, while the request for offers is a default-built one.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/SpecialOffers/ISpecialOfferService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/Rx/BehaviorSubject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the special offers until they are built: a start-up reply's listener; no offer.
class SpecialOfferServicePlaceholder final : public Placeholder,
    public Api::SpecialOffers::ISpecialOfferService,
    public ApplicationLayer::API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::SpecialOffers::ISpecialOfferService, ApplicationLayer::API::IInitializeResponseListener>;

    explicit SpecialOfferServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ISpecialOfferService", std::move(loggerProvider))
    {
    }

    // The list is empty from construction, so there is nothing to clear, and subscribers get no
    // new value from a reset.
    void ResetOffers() override { Called("ResetOffers"); }
    Shared::Models::Users::Requests::GetSpecialOfferRequest GetSpecialOfferRequest() const override
    {
        Called("GetSpecialOfferRequest");
        return {};
    }
    // Offers in the reply are not passed to _offers, so the stream reads the same before and after
    // start-up.
    void Initialize(const Shared::Models::Users::Responses::InitializationResponse&) override { Called("Initialize"); }
    Platform::Rx::Observable<std::vector<Api::SpecialOffers::TimedSpecialOffer>> SpecialOffer() const override
    {
        Called("SpecialOffer");
        return _offers.AsObservable();
    }

private:
    // A BehaviorSubject hands its current value to each new subscriber, so one that joins gets an
    // empty list at once. With a plain Subject it would receive nothing, and code waiting for a
    // first list would keep waiting.
    Platform::Rx::BehaviorSubject<std::vector<Api::SpecialOffers::TimedSpecialOffer>> _offers{std::vector<Api::SpecialOffers::TimedSpecialOffer>{}};
};

} // namespace Drapo::CompositionRoot::Placeholders
