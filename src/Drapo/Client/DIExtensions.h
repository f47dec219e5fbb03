#pragma once

#include "Api/Client/IAccessTokenParser.h"
#include "Api/Client/IAccountProgress.h"
#include "Drapo/Client/AccessTokenParser.h"
#include "Drapo/Client/AccountProgress.h"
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

    // The services of one instance per container. None yet: the analytics event publisher joins
    // with its own service.
    template <typename TContainer, typename TRegistration>
    static TContainer& RegisterSingletonClientServices(TContainer& container, TRegistration&&)
    {
        return container;
    }

    // The services of a new instance per request, in this order: the shared models' services,
    // the account flows, the access token's reader.
    template <typename TContainer, typename TRegistration>
    static TContainer& RegisterTransientClientServices(TContainer& container, TRegistration&& registration)
    {
        Shared::Extensions::DIExtensions::RegisterTransientSharedServices(container, registration);
        Register<IAccountProgress, AccountProgress>(container, registration);
        return Register<IAccessTokenParser, AccessTokenParser>(container, registration);
    }
};

} // namespace Drapo::Client
