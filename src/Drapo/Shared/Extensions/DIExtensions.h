#pragma once

#include <type_traits>

#include "Drapo/Shared/Services/IHashValidator.h"
#include "Drapo/Shared/Services/ILooksValidatorFactory.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"

namespace Drapo::Shared::Extensions
{

// The registration of the shared services, through a callback that the host gives: each step calls
// it once with (container, std::type_identity<Interface>, std::type_identity<Implementation>),
// and the host binds the pair as it likes (the client binds each to a new instance per consumer).
struct DIExtensions
{
    template <typename TInterface, typename TImplementation, typename TContainer, typename TAction>
    static TContainer& Register(TContainer& container, TAction&& action)
    {
        static_assert(std::is_base_of_v<TInterface, TImplementation>,
                      "The implementation must implement the interface");
        action(container, std::type_identity<TInterface>{}, std::type_identity<TImplementation>{});
        return container;
    }

    // The transient shared services, in this order: the catalogue checksum service, the factory
    // of look validators.
    template <typename TContainer, typename TRegistration>
    static TContainer& RegisterTransientSharedServices(TContainer& container, TRegistration&& registration)
    {
        Register<Services::IHashValidator, Services::Implementations::HashValidator>(container, registration);
        return Register<Services::ILooksValidatorFactory, Services::Implementations::LooksValidatorFactory>(
            container, registration);
    }
};

} // namespace Drapo::Shared::Extensions
