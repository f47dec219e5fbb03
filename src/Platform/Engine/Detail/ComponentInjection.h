#pragma once

// How a component added to a game object can later be injected by its concrete type although the
// engine holds it as a `Component`: `AddComponent<T>` stores `InjectorFor<T>()` in it, a function
// made where T is known. A class whose injection method needs arguments that only the caller can
// give (extra arguments) gets an injector that fails, so it must be injected by its instantiation.

#include "Platform/DI/DiContainer.h"
#include "Platform/DI/TypeName.h"
#include "Platform/Engine/Component.h"

#include <type_traits>

namespace Platform::Engine::Detail
{

// True when every step of T's injection chain takes dependencies the container can resolve.
template <typename T> constexpr bool InjectableFromBindings()
{
    if constexpr (requires { typename T::InjectMethod; })
    {
        using Declaration = typename T::InjectMethod;
        using Function = DI::Detail::MemberFunction<std::remove_const_t<decltype(Declaration::Function)>>;
        constexpr bool own = DI::Detail::ResolvableList<T, typename Function::Params>::value;
        if constexpr (!std::is_void_v<typename Declaration::Base>)
            return own && InjectableFromBindings<typename Declaration::Base>();
        else
            return own;
    }
    else
    {
        return true;
    }
}

template <typename T> void InjectComponent(Component& component, DI::DiContainer& container)
{
    container.Inject(static_cast<T&>(component));
}

template <typename T> void RefuseInjection(Component&, DI::DiContainer&)
{
    throw DI::InjectionException("The component " + DI::TypeName<T>() +
                                 " takes extra arguments in its injection: instantiate it with them");
}

template <typename T> constexpr ComponentInjector InjectorFor()
{
    if constexpr (!requires { typename T::InjectMethod; })
    {
        static_assert(std::is_same_v<typename DI::Detail::ConstructOwner<T>::type, void>,
                      "This component declares `Construct` but no `InjectMethod`: declare "
                      "`using InjectMethod = DI::Method<&Class::Construct, Base>;` so that it runs");
        return nullptr;
    }
    else if constexpr (InjectableFromBindings<T>())
        return &InjectComponent<T>;
    else
        return &RefuseInjection<T>;
}

} // namespace Platform::Engine::Detail
