#pragma once

// The declarations through which a class tells the container what it needs. Nothing here runs:
// these are types that the container reads at compile time (see DiContainer.h for an example).
//
//   using Inject = DI::Constructor<D...>;              what the constructor takes, in order
//   using InjectMethod = DI::Method<&C::Construct, B>;  the injection method, after B's steps
//   using Interfaces = DI::Interfaces<I...>;           the contracts `BindInterfacesTo` binds
//
// A dependency `D` is one of:
//   std::shared_ptr<I>                the one binding of I (the nearest container that has one)
//   DI::Id<I, "Name">                 the binding of I made `WithId("Name")`
//   std::vector<std::shared_ptr<I>>   every binding of I, in binding order (parents' first)
//   DI::Lazy<I>                       a handle that resolves I when asked (breaks a cycle)
//   DI::DiContainer&                  the container that builds the object
//   anything else                     an extra argument of `Instantiate` or `Inject`, matched by
//                                     exactly this type (also the five shapes above: an extra
//                                     argument of exactly the declared type wins over bindings)

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Platform::DI
{

// The constructor's parameters as the container supplies them, in the constructor's order. A
// class without an `Inject` alias is made with its default constructor.
template <typename... TDependencies>
struct Constructor
{
};

// The injection method of a class (by convention `Construct`, public, not overloaded, returning
// nothing), which the container calls when it makes the object and again every time the object is
// handed to `DiContainer::Inject`. Its parameters are dependencies like a constructor's. `TBase`
// names the base class whose injection steps run first (void when no base has any); the steps of
// a class run base class first, so a view base receives its presenter builder before the view's
// own `Construct` runs.
template <auto TMethod, typename TBase = void>
struct Method
{
    static constexpr auto Function = TMethod;
    using Base = TBase;
};

// The contracts that a class implements, for `BindInterfacesTo` and `BindInterfacesAndSelfTo`.
// List the hook contracts (`IInitializable`, `ITickable`, `Platform::IDisposable`) here too: a
// class receives a hook only when it is bound to the hook's contract.
template <typename... TInterfaces>
struct Interfaces
{
};

// A compile-time text, for identifiers in declarations (`DI::Id<IFoo, "Name">`).
template <std::size_t N>
struct FixedString
{
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, Text); }
    constexpr std::string_view View() const { return std::string_view(Text, N - 1); }

    char Text[N]{};
};

// A dependency on the binding of `T` made with the identifier `TName`. It converts to the
// `std::shared_ptr<T>` it carries, so a constructor may take `std::shared_ptr<T>` for it.
template <typename T, FixedString TName>
struct Id
{
    static constexpr std::string_view Name() { return TName.View(); }

    operator std::shared_ptr<T>() const& { return Value; }
    operator std::shared_ptr<T>() && { return std::move(Value); }

    std::shared_ptr<T> Value;
};

} // namespace Platform::DI
