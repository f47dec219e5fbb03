/*
 * Object creation runs from `Create` to `ConstructWith`, which builds the object, and on to
 * `RunInjectMethods`, which has `InvokeWith` call each declared method. Both take their values
 * from `Provide`, which chooses at compile time between the tuple of extras and a `Resolver`. That
 * one tuple is passed by reference down the whole chain, and each parameter list counts its ranks
 * from zero, so the same extra can serve the constructor and a method. `MakeableFromBindings`
 * tests the constructor's side of this without making anything. Nothing here keeps state between
 * calls.
 */
#pragma once

// Compile-time machinery that turns the declarations of Injection.h into calls: which value each
// dependency gets (an extra argument of exactly its type, else the container's bindings), the
// constructor call and the chain of injection methods, base class first. Everything is templated
// on the container type so that it is read only where the container is complete.

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/DI/Injection.h"

namespace Platform::DI
{
class DiContainer;
template <typename T>
class Lazy;
} // namespace Platform::DI

namespace Platform::DI::Detail
{

// An empty value that carries a pack, so that a function can deduce the types from an argument.
template <typename... Ts>
struct TypeList
{
    static constexpr std::size_t Size = sizeof...(Ts);
};

// Drops one type per step: `Nth<2, A, B, C>` goes through `NthType<1, B, C>` to `NthType<0, C>`
// and gives C. An index past the end reaches this undefined template and does not compile.
template <std::size_t I, typename... Ts>
struct NthType;
template <typename T, typename... Ts>
struct NthType<0, T, Ts...>
{
    using type = T;
};
template <std::size_t I, typename T, typename... Ts>
struct NthType<I, T, Ts...> : NthType<I - 1, Ts...>
{
};
template <std::size_t I, typename... Ts>
using Nth = typename NthType<I, Ts...>::type;

// How a dependency that no extra argument supplies comes from the container.
template <typename TDependency>
struct Resolver
{
    // The default for types with no specialization below, such as `int`. There is no `Get` here,
    // so this flag has to be tested before `Get` is named.
    static constexpr bool Resolvable = false;
};

template <typename T>
struct Resolver<std::shared_ptr<T>>
{
    static constexpr bool Resolvable = true;
    template <typename TContainer>
    static std::shared_ptr<T> Get(TContainer& container)
    {
        return container.template Resolve<T>();
    }
};

template <typename T, FixedString TName>
struct Resolver<Id<T, TName>>
{
    static constexpr bool Resolvable = true;
    template <typename TContainer>
    static Id<T, TName> Get(TContainer& container)
    {
        // The id is part of the type, so two dependencies on the same T under different ids are
        // different types to `FindExtra` and `RankOf`.
        return Id<T, TName>{container.template Resolve<T>(TName.View())};
    }
};

template <typename T>
struct Resolver<std::vector<std::shared_ptr<T>>>
{
    static constexpr bool Resolvable = true;
    template <typename TContainer>
    static std::vector<std::shared_ptr<T>> Get(TContainer& container)
    {
        return container.template ResolveAll<T>();
    }
};

template <typename T>
struct Resolver<Lazy<T>>
{
    static constexpr bool Resolvable = true;
    template <typename TContainer>
    static Lazy<T> Get(TContainer& container)
    {
        // Unlike the resolvers above, this one does not call `Resolve`; it hands the container to
        // the handle.
        return Lazy<T>(container);
    }
};

// A dependency written `DiContainer&` decays to this type. `Get` returns a reference, and the
// `decltype(auto)` of `Provide` keeps it one, so the container is not copied.
template <>
struct Resolver<DiContainer>
{
    static constexpr bool Resolvable = true;
    template <typename TContainer>
    static TContainer& Get(TContainer& container)
    {
        return container;
    }
};

// The largest `std::size_t`, which cannot be the index of an argument.
inline constexpr std::size_t NoExtra = static_cast<std::size_t>(-1);

// The index of the `TRank`-th extra argument whose type is exactly `TWanted`, or NoExtra.
template <typename TWanted, std::size_t TRank, typename... TExtras>
constexpr std::size_t FindExtra()
{
    // The trailing false keeps the array from having no elements when there are no extras; the
    // loop stops before it.
    constexpr bool matches[] = {std::is_same_v<std::decay_t<TExtras>, TWanted>..., false};
    std::size_t seen = 0;
    for (std::size_t k = 0; k < sizeof...(TExtras); ++k)
    {
        if (matches[k])
        {
            // With extras (int, std::string, int), rank 1 of `int` passes over index 0, which
            // raises `seen` to 1, and returns 2.
            if (seen == TRank)
                return k;
            ++seen;
        }
    }
    return NoExtra;
}

// How many dependencies before the `I`-th have its type: the second `int` parameter takes the
// second `int` extra argument.
template <std::size_t I, typename... TDependencies>
constexpr std::size_t RankOf()
{
    using Wanted = std::decay_t<Nth<I, TDependencies...>>;
    // For (int, std::string, const int&) and I = 2 the rank is 1: decaying makes `const int&`
    // count as `int`.
    constexpr bool same[] = {std::is_same_v<std::decay_t<TDependencies>, Wanted>...};
    std::size_t rank = 0;
    for (std::size_t k = 0; k < I; ++k)
        rank += same[k] ? 1 : 0;
    return rank;
}

// The value of one dependency: an lvalue of the matching extra argument, else the container's.
template <typename TDependency, std::size_t TRank, typename TContainer, typename... TExtras>
decltype(auto) Provide(TContainer& container, std::tuple<TExtras...>& extras)
{
    using Wanted = std::decay_t<TDependency>;
    constexpr std::size_t index = FindExtra<Wanted, TRank, TExtras...>();
    if constexpr (index != NoExtra)
    {
        // Extras are handed over as lvalues, so a by-value parameter copies and the extra is still
        // intact for a later injection method. A move-only extra therefore has to be taken by
        // reference.
        return static_cast<std::remove_reference_t<Nth<index, TExtras...>>&>(std::get<index>(extras));
    }
    else
    {
        // A type with fewer extras than uses also gets here: given one `int` extra, a second `int`
        // parameter finds no match and stops the compilation.
        static_assert(Resolver<Wanted>::Resolvable,
                      "This dependency cannot come from bindings (it is not std::shared_ptr<I>, DI::Id, "
                      "std::vector<std::shared_ptr<I>>, DI::Lazy or DiContainer&): hand it over as an extra "
                      "argument of exactly this type");
        return Resolver<Wanted>::Get(container);
    }
}

// The value types that `Provide` gives for a list of dependencies with no extras.
template <typename TDependency>
using ResolvedType = decltype(Resolver<std::decay_t<TDependency>>::Get(std::declval<DiContainer&>()));

template <typename TDeclaration>
struct ConstructorList
{
    // The condition depends on the parameter, so it fails only when something other than
    // `Constructor<...>` is looked up, not when this header is read.
    static_assert(sizeof(TDeclaration) == 0, "`Inject` must be an alias of DI::Constructor<...>");
};
template <typename... TDependencies>
struct ConstructorList<Constructor<TDependencies...>>
{
    using type = TypeList<TDependencies...>;
};

template <typename T>
struct DependenciesOf
{
    using type = TypeList<>;
};
// The lookup also finds an inherited `Inject`. A derived class without an alias of its own is thus
// built with its base's list, and its constructor has to accept that list.
template <typename T>
    requires requires { typename T::Inject; }
struct DependenciesOf<T>
{
    using type = typename ConstructorList<typename T::Inject>::type;
};

template <typename T, typename TList>
struct ResolvableList;
template <typename T, typename... TDependencies>
struct ResolvableList<T, TypeList<TDependencies...>>
{
    // An empty list gives true, which lets a class without dependencies through.
    static constexpr bool value = (Resolver<std::decay_t<TDependencies>>::Resolvable && ...);
};

template <typename T, typename TList>
struct ConstructibleFromBindings;
template <typename T, typename... TDependencies>
struct ConstructibleFromBindings<T, TypeList<TDependencies...>>
{
    // Tests with what the resolvers return, not with the declared types: a dependency listed as
    // `const std::shared_ptr<I>&` is tried as a `std::shared_ptr<I>` value.
    static constexpr bool value = std::is_constructible_v<T, ResolvedType<TDependencies>...>;
};

// True when the container can make T from bindings alone (what `To<T>()` needs).
template <typename T>
constexpr bool MakeableFromBindings()
{
    // The order of the branches matters: `ResolvedType` names `Resolver::Get`, which unresolvable
    // types lack, so those lists must be refused before the last branch is instantiated.
    // Parameters of injection methods are not looked at here; they are checked when `Create` is
    // instantiated.
    if constexpr (!std::is_class_v<T> || std::is_abstract_v<T>)
        return false;
    else if constexpr (!ResolvableList<T, typename DependenciesOf<T>::type>::value)
        return false;
    else
        return ConstructibleFromBindings<T, typename DependenciesOf<T>::type>::value;
}

// Only non-static member functions without const or reference qualifiers match the
// specializations, so pointers to other kinds of function stay invalid.
template <typename TPointer>
struct MemberFunction
{
    static constexpr bool Valid = false;
};
template <typename TOwner, typename TResult, typename... TParams>
struct MemberFunction<TResult (TOwner::*)(TParams...)>
{
    static constexpr bool Valid = true;
    using Owner = TOwner;
    using Params = TypeList<TParams...>;
};
// `noexcept` is part of a function's type, so such methods need a match of their own; the rest is
// inherited from the plain form.
template <typename TOwner, typename TResult, typename... TParams>
struct MemberFunction<TResult (TOwner::*)(TParams...) noexcept>
    : MemberFunction<TResult (TOwner::*)(TParams...)>
{
};

template <typename TDeclaration>
struct MethodDeclaration
{
    static constexpr bool Valid = false;
};
template <auto TFunction, typename TBase>
struct MethodDeclaration<Method<TFunction, TBase>>
{
    static constexpr bool Valid = MemberFunction<decltype(TFunction)>::Valid;
};

// The class that declares the public `Construct` that T sees, or void when it sees none (or an
// overloaded one, which the convention rules out).
template <typename T>
struct ConstructOwner
{
    using type = void;
};
// For an inherited method, `&T::Construct` has the type of a pointer to a member of the declaring
// base, which is how `Owner` comes to name that base and not T.
template <typename T>
    requires requires { &T::Construct; }
struct ConstructOwner<T>
{
    using type = typename MemberFunction<decltype(&T::Construct)>::Owner;
};

// `Args` keeps exactly what `Provide` returns: a reference for an extra or the container, a value
// for anything resolved. Extras are therefore not copied into the tuple, and resolved pointers
// stay alive in it until the constructor has run.
template <typename T, typename TContainer, typename TExtras, typename... TDependencies, std::size_t... I>
std::shared_ptr<T> ConstructWith(TContainer& container, TExtras& extras, TypeList<TDependencies...>,
                                 std::index_sequence<I...>)
{
    using Args =
        std::tuple<decltype(Provide<TDependencies, RankOf<I, TDependencies...>()>(container, extras))...>;
    static_assert(
        std::is_constructible_v<T, std::tuple_element_t<I, Args>...>,
        "The constructor does not take the dependencies that the class's `Inject` alias lists (a class "
        "without one is made with its default constructor)");
    // A braced list evaluates left to right, so dependencies are made in declaration order.
    Args args{Provide<TDependencies, RankOf<I, TDependencies...>()>(container, extras)...};
    // Applying the tuple as an rvalue moves the resolved values into the constructor, while
    // elements that are lvalue references stay lvalues.
    return std::apply([](auto&&... values)
                      { return std::make_shared<T>(std::forward<decltype(values)>(values)...); },
                      std::move(args));
}

template <auto TFunction, typename TOwner, typename TContainer, typename TExtras, typename... TParams,
          std::size_t... I>
void InvokeWith(TContainer& container, TOwner& object, TExtras& extras, TypeList<TParams...>,
                std::index_sequence<I...>)
{
    using Args = std::tuple<decltype(Provide<TParams, RankOf<I, TParams...>()>(container, extras))...>;
    // The braces fix the order here too: parameters are resolved from left to right. Ranks are
    // counted within this method alone, so its first `int` takes the first `int` extra even if the
    // constructor took it already.
    Args args{Provide<TParams, RankOf<I, TParams...>()>(container, extras)...};
    std::apply([&object](auto&&... values)
               { (object.*TFunction)(std::forward<decltype(values)>(values)...); },
               std::move(args));
}

// Runs the injection steps of T on `object`, base class first.
template <typename T, typename TContainer, typename TExtras>
void RunInjectMethods(TContainer& container, T& object, TExtras& extras)
{
    // An inherited alias is found as well, so a derived class that adds no injection step of its
    // own still gets its base's.
    if constexpr (requires { typename T::InjectMethod; })
    {
        using Declaration = typename T::InjectMethod;
        static_assert(MethodDeclaration<Declaration>::Valid,
                      "`InjectMethod` must be an alias of DI::Method<&Class::Construct, Base>");
        using Function = MemberFunction<std::remove_const_t<decltype(Declaration::Function)>>;
        using Owner = typename Function::Owner;
        using Base = typename Declaration::Base;
        static_assert(std::is_base_of_v<Owner, T>, "`InjectMethod` names a method of another class");
        // If D inherits the alias of B but declares its own `Construct`, the owners are D and B,
        // and the build stops instead of silently leaving D's method out. The void case lets
        // through a class whose `Construct` cannot be named from here, such as an overloaded one.
        static_assert(std::is_same_v<typename ConstructOwner<T>::type, void> ||
                          std::is_same_v<typename ConstructOwner<T>::type, Owner>,
                      "This class declares its own `Construct` but no `InjectMethod` of its own: declare "
                      "`using InjectMethod = DI::Method<&Class::Construct, Base>;` so that it runs");
        if constexpr (!std::is_void_v<Base>)
        {
            static_assert(std::is_base_of_v<Base, Owner> && !std::is_same_v<Base, Owner>,
                          "The base of `DI::Method` must be a base class of the class that declares it");
            // Recursing before the call below gives the order: if C names base B and B names base
            // A, the methods run as A, B, C. A void base ends the chain.
            RunInjectMethods<Base>(container, static_cast<Base&>(object), extras);
        }
        InvokeWith<Declaration::Function>(container, static_cast<Owner&>(object), extras,
                                          typename Function::Params{},
                                          std::make_index_sequence<Function::Params::Size>{});
    }
    else
    {
        // Without an alias there is nothing to run, so a single visible `Construct` is treated as
        // a forgotten declaration.
        static_assert(std::is_same_v<typename ConstructOwner<T>::type, void>,
                      "This class declares `Construct` but no `InjectMethod`: declare "
                      "`using InjectMethod = DI::Method<&Class::Construct, Base>;` so that it runs");
    }
}

// Makes a T: constructor dependencies, then the injection steps; extra arguments serve both.
template <typename T, typename TContainer, typename TExtras>
std::shared_ptr<T> Create(TContainer& container, TExtras& extras)
{
    static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "The container makes concrete classes only");
    using Dependencies = typename DependenciesOf<T>::type;
    auto object =
        ConstructWith<T>(container, extras, Dependencies{}, std::make_index_sequence<Dependencies::Size>{});
    // The object is fully constructed by now, so its methods can rely on what the constructor
    // stored. If a step throws, the exception leaves `Create` and no object is returned.
    RunInjectMethods<T>(container, *object, extras);
    return object;
}

template <typename T, typename TContainer>
std::shared_ptr<T> Create(TContainer& container)
{
    // The other overload takes the extras by non-const reference, so even an empty tuple needs a
    // name.
    std::tuple<> none;
    return Create<T>(container, none);
}

template <typename T>
struct InterfacesOf
{
    static_assert(sizeof(T) == 0,
                  "BindInterfacesTo needs `using Interfaces = DI::Interfaces<...>;` in the class");
};
template <typename T>
    requires requires { typename T::Interfaces; }
// Unwraps the alias into a `TypeList`; the inner template rejects an alias of any other kind.
struct InterfacesOf<T>
{
    template <typename TDeclaration>
    struct Unpack
    {
        static_assert(sizeof(TDeclaration) == 0, "`Interfaces` must be an alias of DI::Interfaces<...>");
    };
    template <typename... TInterfaces>
    struct Unpack<Interfaces<TInterfaces...>>
    {
        using type = TypeList<TInterfaces...>;
    };
    using type = typename Unpack<typename T::Interfaces>::type;
};

template <typename T>
struct IsSharedPtr : std::false_type
{
};
// Matches `std::shared_ptr` exactly; a raw or unique pointer stays false.
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};

// Calls a factory that takes the container, or nothing.
template <typename TFactory, typename TContainer>
auto InvokeFactory(TFactory& factory, TContainer& container)
{
    // A factory that can be called both ways, such as a lambda taking `auto&&...`, is given the
    // container. The branch not chosen is not instantiated, so a factory needs to support only one
    // form. The plain `auto` return type turns a returned reference into a value.
    if constexpr (std::is_invocable_v<TFactory&, TContainer&>)
        return factory(container);
    else
        return factory();
}

} // namespace Platform::DI::Detail
