#pragma once

// The fluent forms that complete a binding statement and a decorator (see DiContainer.h). A
// builder is a small handle on a statement that the container has already recorded in binding
// order; every form returns the builder, so a statement reads as one chain.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Platform/Core/Assert.h"
#include "Platform/DI/DiContainer.h"

namespace Platform::DI
{

template <typename... TContracts>
class BindingBuilder
{
public:
    BindingBuilder(DiContainer& container, Detail::Binding& binding)
        : _container(&container), _binding(&binding)
    {
    }

    // The container makes TConcrete (its `Inject` constructor, then its injection steps).
    template <typename TConcrete>
    BindingBuilder To()
    {
        static_assert((std::is_convertible_v<TConcrete*, TContracts*> && ...),
                      "The class does not implement every contract of the binding");
        static_assert(Detail::MakeableFromBindings<TConcrete>(),
                      "The container cannot make this class from bindings alone: it is abstract, its "
                      "constructor does not match its `Inject` alias, or a dependency is not resolvable");
        _binding->source = Detail::Source::Construct;
        _binding->concrete = std::type_index(typeid(TConcrete));
        _binding->make = [](DiContainer& owner) -> Detail::ErasedPtr
        { return Detail::Create<TConcrete>(owner); };
        _binding->casters = {&Detail::CastTo<TConcrete, TContracts>...};
        return *this;
    }

    // A given object, which the container holds (and disposes when bound to IDisposable). It is
    // taken as it is: the container runs no injection steps on it.
    template <typename TConcrete>
    BindingBuilder FromInstance(std::shared_ptr<TConcrete> instance)
    {
        static_assert((std::is_convertible_v<TConcrete*, TContracts*> && ...),
                      "The object does not implement every contract of the binding");
        PLATFORM_ASSERT(instance != nullptr, "FromInstance needs an object");
        _binding->source = Detail::Source::Instance;
        _binding->concrete = std::type_index(typeid(TConcrete));
        _binding->make = nullptr;
        _binding->casters = {&Detail::CastTo<TConcrete, TContracts>...};
        _container->SetInstance(*_binding, std::move(instance));
        return *this;
    }

    // A given object that the container does not own: a scene object (a camera, the event
    // system) that dies with its scene. It must outlive the container and what the container hands
    // it to.
    template <typename TConcrete>
    BindingBuilder FromUnownedInstance(TConcrete& instance)
    {
        return FromInstance(std::shared_ptr<TConcrete>(&instance, [](TConcrete*) {}));
    }

    // A factory, taking `DiContainer&` or nothing and returning a `std::shared_ptr` of a class
    // that implements every contract. It runs on every request unless the statement is single or
    // cached (then once). Its object is taken as it is: the container runs no injection steps on it.
    template <typename TFactory>
    BindingBuilder FromMethod(TFactory factory)
    {
        using Result = decltype(Detail::InvokeFactory(factory, std::declval<DiContainer&>()));
        static_assert(Detail::IsSharedPtr<Result>::value, "A factory returns a std::shared_ptr");
        using Concrete = typename Result::element_type;
        static_assert((std::is_convertible_v<Concrete*, TContracts*> && ...),
                      "The factory's object does not implement every contract of the binding");
        _binding->source = Detail::Source::Method;
        _binding->concrete = std::type_index(typeid(Concrete));
        _binding->make = [factory = std::move(factory)](DiContainer& owner) mutable -> Detail::ErasedPtr
        { return Detail::InvokeFactory(factory, owner); };
        _binding->casters = {&Detail::CastTo<Concrete, TContracts>...};
        return *this;
    }

    // Only `Resolve<T>(id)` and `DI::Id<T, "id">` find the binding then.
    BindingBuilder WithId(std::string id)
    {
        _binding->id = std::move(id);
        return *this;
    }

    BindingBuilder AsSingle()
    {
        _binding->scope = Detail::Scope::Single;
        return *this;
    }
    BindingBuilder AsTransient()
    {
        _binding->scope = Detail::Scope::Transient;
        return *this;
    }
    BindingBuilder AsCached()
    {
        _binding->scope = Detail::Scope::Cached;
        return *this;
    }
    // Made when the container starts instead of on first request.
    BindingBuilder NonLazy()
    {
        _binding->eager = true;
        return *this;
    }

private:
    DiContainer* _container;
    Detail::Binding* _binding;
};

template <typename TContract>
class DecoratorBuilder
{
public:
    explicit DecoratorBuilder(DiContainer& container) : _container(&container) {}

    // TDecorator is made once per decorated object (once for a single), with the decorated
    // object as its dependency on TContract.
    template <typename TDecorator>
    void With()
    {
        static_assert(std::is_convertible_v<TDecorator*, TContract*>,
                      "The decorator does not implement the contract");
        static_assert(Detail::MakeableFromBindings<TDecorator>(),
                      "The container cannot make the decorator from bindings alone");
        _container->AddDecorator(std::type_index(typeid(TContract)), std::type_index(typeid(TDecorator)),
                                 [](DiContainer& owner) -> Detail::ErasedPtr
                                 {
                                     std::shared_ptr<TContract> decorator = Detail::Create<TDecorator>(owner);
                                     return decorator;
                                 });
    }

private:
    DiContainer* _container;
};

} // namespace Platform::DI
