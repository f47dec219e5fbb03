/*
 * Turns requests for contracts into objects and ends those objects again. A request goes from
 * ResolveErased through Lookup, which applies a decorator if there is one, to LookupBinding, which
 * picks the binding or passes the request to the parent; Obtain then reuses the held object or
 * runs the binding's maker. Makers call back into the container for their dependencies, so
 * requests nest, and a frame stack shared with child containers records that nesting for error
 * messages, cycle detection and decorators. A creation counter, shared in the same way, numbers
 * held objects so that Dispose can walk them backwards. Bindings and decorators must be in place
 * before Start.
 */
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <unordered_set>

#include "Platform/Core/Logger.h"
#include "Platform/DI/TypeName.h"

namespace Platform::DI
{

namespace Detail
{

// One object under construction. The stack of frames is shared by a container and all its
// children, so a cycle that runs through a parent is seen too.
struct Frame
{
    const void* key; // the slot or binding being built; null for objects made outside bindings
    // The contract that was asked for; for a decorator, also the one whose request is answered
    // with the wrapped object.
    std::type_index requested;
    std::type_index built;
    // Set while a decorator is built: its own dependency on `requested` gets `decoratedInner`.
    const DiContainer* decorating = nullptr;
    ErasedPtr decoratedInner;
};

struct ResolveState
{
    std::vector<Frame> frames;
    std::uint64_t creations = 0;
};

} // namespace Detail

namespace
{

// A given instance counts as held whatever its scope says. Start uses the answer to decide whether
// it must keep the object itself, and ApplyDecorator to decide whether the wrapper may be cached.
bool IsHeld(const Detail::Binding& binding)
{
    return binding.source == Detail::Source::Instance || binding.scope != Detail::Scope::Transient;
}

std::string Describe(std::type_index requested, std::type_index built)
{
    // A built type of void means there is no concrete class to name, so the contract stands alone.
    // Otherwise a request for IShop that builds Shop reads "IShop (Shop)".
    if (requested == built || built == std::type_index(typeid(void)))
        return TypeName(requested);
    return TypeName(requested) + " (" + TypeName(built) + ")";
}

// Lists the stack from the innermost frame outwards: with A building B, a failure inside B reads "
// (required by B <- A)". An empty stack adds nothing to the message.
std::string RequiredBy(const std::vector<Detail::Frame>& frames)
{
    if (frames.empty())
        return {};
    std::string text = " (required by ";
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
    {
        if (it != frames.rbegin())
            text += " <- ";
        text += Describe(it->requested, it->built);
    }
    return text + ")";
}

std::string Named(std::type_index contract, std::string_view id)
{
    std::string text = TypeName(contract);
    if (!id.empty())
        text += " with id \"" + std::string(id) + "\"";
    return text;
}

// The casters run parallel to the contracts, so the index of one selects the other. The cast
// cannot be skipped: with several base classes, a contract's part of the object may lie at another
// address than the object itself, and callers cast the erased result straight to the contract
// type.
Detail::ErasedPtr CastFor(const Detail::Binding& binding, std::type_index contract,
                          const Detail::ErasedPtr& object)
{
    for (std::size_t i = 0; i < binding.contracts.size(); ++i)
    {
        if (binding.contracts[i] == contract)
            return binding.casters[i](object);
    }
    AssertionFailed("contract", "a binding is asked for a contract it does not have");
}

// The static cast from the erased pointer is valid only because CastFor has already moved it to
// THook. The binding must list THook among its contracts, which callers check through its
// initializable, tickable or disposable flag.
template <typename THook>
std::shared_ptr<THook> HookOf(const Detail::Binding& binding, const Detail::ErasedPtr& object)
{
    return std::static_pointer_cast<THook>(CastFor(binding, std::type_index(typeid(THook)), object));
}

// Pushes a frame for the time of one construction, refusing one that is already on the stack.
class ConstructionFrame
{
public:
    ConstructionFrame(Detail::ResolveState& state, Detail::Frame frame) : _state(state)
    {
        if (frame.key != nullptr)
        {
            // Reports only the loop itself: with X, A, B on the stack and A requested again, the
            // message is "A -> B -> A", without X, which merely led there.
            auto first = std::find_if(state.frames.begin(), state.frames.end(),
                                      [&](const Detail::Frame& f) { return f.key == frame.key; });
            if (first != state.frames.end())
            {
                std::string cycle = "Circular dependency: ";
                for (auto it = first; it != state.frames.end(); ++it)
                    cycle += Describe(it->requested, it->built) + " -> ";
                cycle += Describe(frame.requested, frame.built);
                // Thrown before the push: the destructor of a half-built guard does not run, so
                // the stack stays balanced.
                throw InjectionException(cycle);
            }
        }
        state.frames.push_back(std::move(frame));
    }
    ~ConstructionFrame() { _state.frames.pop_back(); }
    ConstructionFrame(const ConstructionFrame&) = delete;
    ConstructionFrame& operator=(const ConstructionFrame&) = delete;

private:
    Detail::ResolveState& _state;
};

} // namespace

DiContainer::DiContainer()
    : _state(std::make_shared<Detail::ResolveState>()),
      _anchor(std::make_shared<Detail::ContainerAnchor>(this))
{
}

// Sharing the parent's state puts both containers' constructions on one stack and one creation
// count.
DiContainer::DiContainer(DiContainer& parent, PrivateTag)
    : _parent(&parent), _state(parent._state), _anchor(std::make_shared<Detail::ContainerAnchor>(this))
{
    ++parent._liveChildren;
}

DiContainer::~DiContainer()
{
    // Runs while this child still counts as live, so the parent cannot pass its own assertion
    // until the child's objects are finished with.
    Dispose();
    if (_parent != nullptr)
        --_parent->_liveChildren;
}

DiContainer::FrameGuard::FrameGuard(DiContainer& container, std::type_index built) : _state(*container._state)
{
    // The null key keeps this frame out of cycle detection, so nested Instantiate calls for one
    // type are allowed. It also names no decorating container, so while it is on top, requests
    // take the normal lookup.
    _state.frames.push_back(Detail::Frame{nullptr, built, built});
}

DiContainer::FrameGuard::~FrameGuard()
{
    _state.frames.pop_back();
}

Detail::Binding& DiContainer::AddBinding(std::vector<std::type_index> contracts)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(!_disposed, "a binding is added to a disposed container");
    PLATFORM_ASSERT(!_started, "a binding is added after its container started");
    // Allocated on its own so that its address survives growth of the list: the index and the
    // builders keep referring to it.
    auto binding = std::make_unique<Detail::Binding>();
    for (auto contract : contracts)
    {
        binding->initializable |= contract == std::type_index(typeid(IInitializable));
        binding->tickable |= contract == std::type_index(typeid(ITickable));
        binding->disposable |= contract == std::type_index(typeid(IDisposable));
        _index[contract].push_back(binding.get());
    }
    // Moved only now, as the loop above still reads the list.
    binding->contracts = std::move(contracts);
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

void DiContainer::SetInstance(Detail::Binding& binding, Detail::ErasedPtr instance)
{
    binding.ownSlot.object = std::move(instance);
    // A given instance is numbered when it is handed over, so objects made later are disposed
    // before it.
    binding.ownSlot.creationIndex = ++_state->creations;
}

void DiContainer::AddDecorator(std::type_index contract, std::type_index decorator, Detail::Maker make)
{
    PLATFORM_ASSERT(!_disposed, "a decorator is added to a disposed container");
    PLATFORM_ASSERT(!_started, "a decorator is added after its container started");
    auto& entry = _decorators[contract];
    // The map lookup leaves a null entry for a new contract, so a non-null one means a second
    // decorator. A child may still decorate what its parent has decorated.
    PLATFORM_ASSERT(entry == nullptr, "a contract is decorated twice in one container");
    entry = std::make_unique<Detail::Decorator>();
    entry->decorator = decorator;
    entry->make = std::move(make);
}

void DiContainer::ThrowIfDisposed() const
{
    if (_disposed)
        throw ObjectDisposedException("Cannot access a disposed container.");
}

std::vector<DiContainer::BindingListing> DiContainer::Bindings() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThrowIfDisposed();
    std::vector<BindingListing> listing;
    listing.reserve(_bindings.size());
    for (const auto& binding : _bindings)
        listing.push_back(BindingListing{binding->contracts, binding->id});
    return listing;
}

std::shared_ptr<void> DiContainer::ResolveErased(std::type_index contract, std::string_view id)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThrowIfDisposed();
    // A decorator's own dependency on the contract it decorates is the decorated object.
    if (id.empty() && !_state->frames.empty())
    {
        const auto& top = _state->frames.back();
        if (top.decorating == this && top.requested == contract)
            return top.decoratedInner;
    }
    return Lookup(contract, id).object;
}

DiContainer::Resolved DiContainer::Lookup(std::type_index contract, std::string_view id)
{
    ThrowIfDisposed();
    // Decorators apply only to requests without an identifier.
    if (id.empty())
    {
        if (auto it = _decorators.find(contract); it != _decorators.end())
            return ApplyDecorator(*it->second, contract, LookupBinding(contract, id));
    }
    return LookupBinding(contract, id);
}

DiContainer::Resolved DiContainer::LookupBinding(std::type_index contract, std::string_view id)
{
    // Goes through all candidates before making anything, so an ambiguous request fails without
    // side effects. A match here hides the parent's bindings: one in the child and one in the
    // parent is no conflict, two in the same container are.
    Detail::Binding* match = nullptr;
    if (auto it = _index.find(contract); it != _index.end())
    {
        for (auto* binding : it->second)
        {
            if (binding->id != id)
                continue;
            if (match != nullptr)
                throw InjectionException("More than one binding for " + Named(contract, id) +
                                         RequiredBy(_state->frames) + "; ResolveAll gives all of them");
            match = binding;
        }
    }
    if (match != nullptr)
        return Resolved{CastFor(*match, contract, Obtain(*match, contract)), IsHeld(*match)};
    // Asks the parent's Lookup, not its LookupBinding, so the parent's decorator applies too. The
    // object is then made with the parent's bindings and does not see the child's.
    if (_parent != nullptr)
        return _parent->Lookup(contract, id);
    throw InjectionException("No binding for " + Named(contract, id) + RequiredBy(_state->frames));
}

DiContainer::Resolved DiContainer::ApplyDecorator(Detail::Decorator& decorator, std::type_index contract,
                                                  Resolved inner)
{
    // The cached wrapper is valid only around the same inner object. If a child first wraps its
    // parent's IFoo and then binds its own during installation, the inner object changes and a new
    // wrapper is made. A transient inner object gets a fresh wrapper on each request.
    if (inner.held && decorator.cached && decorator.cachedInner == inner.object)
        return Resolved{decorator.cached, true};
    Detail::ErasedPtr object;
    {
        // Keyed by the decorator, so a dependency of the decorator that itself needs the decorated
        // contract is reported as a cycle.
        ConstructionFrame frame(*_state,
                                Detail::Frame{&decorator, contract, decorator.decorator, this, inner.object});
        object = decorator.make(*this);
    }
    if (inner.held)
    {
        decorator.cachedInner = inner.object;
        decorator.cached = object;
    }
    return Resolved{std::move(object), inner.held};
}

// Finds where a binding's object is kept, or null if it is not kept, as for a transient. With
// `create` false, a single that was never made also gives null, so that Dispose adds no empty
// slots.
Detail::Slot* DiContainer::HeldSlot(Detail::Binding& binding, bool create)
{
    if (binding.source == Detail::Source::Instance)
        return &binding.ownSlot;
    if (binding.scope == Detail::Scope::Transient)
        return nullptr;
    if (binding.scope == Detail::Scope::Single && binding.source == Detail::Source::Construct)
    {
        // A single is one object per concrete class in this container, whatever statement asks.
        auto it = _singles.find(binding.concrete);
        if (it != _singles.end())
            return it->second.get();
        if (!create)
            return nullptr;
        return _singles.emplace(binding.concrete, std::make_unique<Detail::Slot>()).first->second.get();
    }
    // Cached bindings, and singles made by a factory, keep one object per statement.
    return &binding.ownSlot;
}

// Gives the bound object undecorated and not yet cast to the contract; callers pass it through
// CastFor or HookOf.
Detail::ErasedPtr DiContainer::Obtain(Detail::Binding& binding, std::type_index requested)
{
    if (binding.source == Detail::Source::None)
        throw InjectionException("The binding of " + TypeName(requested) +
                                 " has no source: give it To<T>(), FromInstance or FromMethod");
    Detail::Slot* slot = HeldSlot(binding, true);
    if (slot != nullptr && slot->object)
        return slot->object;

    // Statements sharing a single also share its slot, so a cycle is found whichever of them it
    // passes through. A transient has no slot and uses its binding.
    const void* key = slot != nullptr ? static_cast<const void*>(slot) : static_cast<const void*>(&binding);
    Detail::ErasedPtr object;
    {
        ConstructionFrame frame(*_state, Detail::Frame{key, requested, binding.concrete});
        object = binding.make(*this);
        // Checked inside the block so that the frame is still on the stack and the message names
        // this object too.
        if (!object)
            throw InjectionException("The factory of " + TypeName(requested) + " returned no object" +
                                     RequiredBy(_state->frames));
    }
    if (slot != nullptr)
    {
        slot->object = object;
        // Numbered after the maker returns, when its newly made dependencies already have lower
        // numbers: if Shop needs a new Wallet, Wallet gets 1 and Shop 2. If the maker throws, the
        // slot stays empty and the next request tries again.
        slot->creationIndex = ++_state->creations;
    }
    return object;
}

// Unlike a single resolve, finding nothing gives an empty list, bindings with an identifier are
// passed over, and decorators are not applied.
std::vector<std::shared_ptr<void>> DiContainer::ResolveAllErased(std::type_index contract)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThrowIfDisposed();
    std::vector<Detail::ErasedPtr> all;
    if (_parent != nullptr)
        all = _parent->ResolveAllErased(contract);
    if (auto it = _index.find(contract); it != _index.end())
    {
        // Copied: an object made here may add bindings while its container is being installed.
        const auto bindings = it->second;
        for (auto* binding : bindings)
        {
            if (binding->id.empty())
                all.push_back(CastFor(*binding, contract, Obtain(*binding, contract)));
        }
    }
    return all;
}

void DiContainer::Install(Installer& installer)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThrowIfDisposed();
    installer._container = this;
    installer.InstallBindings();
}

std::unique_ptr<DiContainer> DiContainer::CreateSubContainer()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThrowIfDisposed();
    // Plain `new`, because the constructor is private and std::make_unique could not call it.
    return std::unique_ptr<DiContainer>(new DiContainer(*this, PrivateTag{}));
}

void DiContainer::Start()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(!_started, "a container starts once");
    ThrowIfDisposed();
    // Set before any object is made, so a constructor run from here cannot add bindings either.
    _started = true;

    // Collected first and run after the loop, so that each Initialize finds all start objects
    // already built.
    std::vector<std::shared_ptr<IInitializable>> initializables;
    // One single bound by several statements turns up once per statement; the sets let its hooks
    // run once.
    std::unordered_set<const void*> seenInitializables;
    std::unordered_set<const void*> seenTickables;
    for (auto& entry : _bindings)
    {
        auto& binding = *entry;
        if (!binding.eager && !binding.initializable && !binding.tickable)
            continue;
        // The contract serves only to name the request in messages. Hooks run on the bound object,
        // not on a decorator around it.
        auto object = Obtain(binding, binding.contracts.front());
        if (!IsHeld(binding))
        {
            // A transient binding's hook object is the container's own from now on.
            binding.startObject.object = object;
            binding.startObject.creationIndex = ++_state->creations;
        }
        if (binding.initializable)
        {
            auto hook = HookOf<IInitializable>(binding, object);
            if (seenInitializables.insert(hook.get()).second)
                initializables.push_back(std::move(hook));
        }
        if (binding.tickable)
        {
            auto hook = HookOf<ITickable>(binding, object);
            if (seenTickables.insert(hook.get()).second)
                _tickables.push_back(std::move(hook));
        }
    }
    for (auto& initializable : initializables)
        initializable->Initialize();
}

void DiContainer::Tick()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Indexed, holding each tickable for its call: a tick may dispose this very container, which
    // empties the list and ends the loop.
    for (std::size_t i = 0; i < _tickables.size(); ++i)
    {
        // The copy keeps the object alive through its own call even if the list is emptied
        // meanwhile.
        auto tickable = _tickables[i];
        tickable->Tick();
    }
}

void DiContainer::Dispose()
{
    if (_disposed)
        return;
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(_liveChildren == 0, "a container is disposed before its child containers");
    // Set before the objects are told to end: one that calls Dispose on this container again
    // returns at once, and one that resolves from it gets ObjectDisposedException.
    _disposed = true;
    _tickables.clear();

    struct Held
    {
        Detail::Slot* slot;
        std::shared_ptr<IDisposable> disposable;
    };
    std::vector<Held> disposables;
    for (auto& entry : _bindings)
    {
        auto& binding = *entry;
        if (!binding.disposable)
            continue;
        // Looks at both places an object may be kept: the slot of its scope, and the one Start
        // fills for a transient. Bindings whose object was never made contribute nothing.
        for (auto* slot : {HeldSlot(binding, false), &binding.startObject})
        {
            if (slot != nullptr && slot->object)
                disposables.push_back(Held{slot, HookOf<IDisposable>(binding, slot->object)});
        }
    }
    // Highest number first: Shop with 2 ends before the Wallet with 1 that it uses.
    std::stable_sort(disposables.begin(), disposables.end(),
                     [](const Held& a, const Held& b)
                     { return a.slot->creationIndex > b.slot->creationIndex; });
    std::unordered_set<const void*> disposed;
    for (auto& held : disposables)
    {
        // Statements sharing a single each added it, but it must be disposed once.
        if (!disposed.insert(held.disposable.get()).second)
            continue;
        try
        {
            held.disposable->Dispose();
        }
        catch (...)
        {
            // One failing service must not keep the others from ending.
            DefaultLogger().LogException(std::current_exception());
        }
    }
    // These pointers share ownership, so they have to go before the slots are emptied, or the
    // resets below would destroy nothing.
    disposables.clear();

    // Release what the container holds, newest first, so that an object goes before the objects
    // it was made from.
    std::vector<Detail::Slot*> slots;
    for (auto& [type, slot] : _singles)
        slots.push_back(slot.get());
    for (auto& entry : _bindings)
    {
        slots.push_back(&entry->ownSlot);
        slots.push_back(&entry->startObject);
    }
    // The singles come out of a hash map in no useful order, and lie apart from the bindings' own
    // slots, so one sort has to merge them.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const Detail::Slot* a, const Detail::Slot* b)
                     { return a->creationIndex > b->creationIndex; });
    // Gives up only the container's share; an object still referenced elsewhere lives on.
    for (auto* slot : slots)
        slot->object.reset();
    _decorators.clear();
    _singles.clear();
    // The index holds plain pointers into the bindings, so it is emptied while they still exist.
    _index.clear();
    _bindings.clear();
}

} // namespace Platform::DI
