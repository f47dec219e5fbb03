#pragma once

// The container's type-erased records. Objects are held as `std::shared_ptr<void>` that point at
// the object's concrete class; each contract of a binding has a caster, made where both types are
// known, that turns such a pointer into a pointer to the contract (a real upcast, so a contract
// at a non-zero offset inside the object comes out right).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Platform::DI
{
class DiContainer;
}

namespace Platform::DI::Detail
{

using ErasedPtr = std::shared_ptr<void>;
using Caster = ErasedPtr (*)(const ErasedPtr& object);
using Maker = std::function<ErasedPtr(DiContainer& owner)>;

template <typename TConcrete, typename TContract>
ErasedPtr CastTo(const ErasedPtr& object)
{
    std::shared_ptr<TContract> contract = std::static_pointer_cast<TConcrete>(object);
    return contract;
}

enum class Scope
{
    Transient,
    Single,
    Cached,
};

enum class Source
{
    None,
    Construct, // the container makes the concrete class
    Instance,  // a given object
    Method,    // a factory function
};

// One object that the container holds, with the rank of its creation (disposal and release run
// from the highest rank down).
struct Slot
{
    ErasedPtr object;
    std::uint64_t creationIndex = 0;
};

// One binding statement.
struct Binding
{
    std::vector<std::type_index> contracts;
    std::vector<Caster> casters; // parallel to contracts, set with the source
    std::string id;
    Source source = Source::None;
    std::type_index concrete = typeid(void);
    Maker make;
    Scope scope = Scope::Transient;
    bool eager = false;
    bool initializable = false;
    bool tickable = false;
    bool disposable = false;
    // The object of a cached binding, a single made by a factory, or a given instance.
    Slot ownSlot;
    // The object that the container made at start for the hooks of a transient binding.
    Slot startObject;
};

// A decorator of one contract in one container.
struct Decorator
{
    std::type_index decorator = typeid(void);
    Maker make; // gives a pointer to the contract
    ErasedPtr cachedInner;
    ErasedPtr cached;
};

// What lazy handles hold on to: it dies with its container, so a handle can tell.
struct ContainerAnchor
{
    DiContainer* container;
};

} // namespace Platform::DI::Detail
