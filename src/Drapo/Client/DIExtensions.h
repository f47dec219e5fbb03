#pragma once

#include "Api/Client/IAccessTokenParser.h"
#include "Api/Client/IAccountProgress.h"
#include "Api/Client/IGoogleEventPublisher.h"
#include "Api/Client/IGoogleTokenFactory.h"
#include "Drapo/Client/AccessTokenParser.h"
#include "Drapo/Client/AccountProgress.h"
#include "Drapo/Client/Implementations/GoogleEventPublisher.h"
#include "Drapo/Client/Implementations/GoogleTokenFactory.h"
#include "Drapo/Shared/Extensions/DIExtensions.h"

namespace Drapo::Client
{

// The hub client library's registrations in the host's container, through a callback of the
// host's that binds (container, std::type_identity<Interface>, std::type_identity<Implementation>)
// as it likes; each answers the container, so calls chain.
struct DIExtensions
{
    template <typename TInterface, typename TImplementation, typename TContainer, typename TAction>
    static TContainer& Register(TContainer& container, TAction&& action)
    {
        return Shared::Extensions::DIExtensions::Register<TInterface, TImplementation>(container, action);
    }

    // The services of one instance per container: the analytics event publisher.
    template <typename TContainer, typename TRegistration>
    static TContainer& RegisterSingletonClientServices(TContainer& container, TRegistration&& registration)
    {
        return Register<IGoogleEventPublisher, Implementations::GoogleEventPublisher>(container,
                                                                                      registration);
    }

    // The services of a new instance per request, in this order: the shared models' services,
    // the account flows, the access token's reader, the analytics service account's token maker.
    template <typename TContainer, typename TRegistration>
    static TContainer& RegisterTransientClientServices(TContainer& container, TRegistration&& registration)
    {
        Shared::Extensions::DIExtensions::RegisterTransientSharedServices(container, registration);
        Register<IAccountProgress, AccountProgress>(container, registration);
        Register<IAccessTokenParser, AccessTokenParser>(container, registration);
        return Register<IGoogleTokenFactory, Implementations::GoogleTokenFactory>(container, registration);
    }
};

} // namespace Drapo::Client
