#pragma once

// The dependency-injection container. Every service of the client is a plain class bound to its
// contract in a container; the root scene's container lives for the run and each additive scene
// has a child container that resolves from it. Main thread only: every operation asserts it.
//
// Ownership: the container owns what it holds (`std::shared_ptr<IName>`): singles, cached objects,
// given instances (a non-owning form holds scene objects that die with their scene), and the
// objects it made for its hooks. A transient object belongs to whoever asked for it. A child
// container must be destroyed before its parent (asserted).
//
// Order of events:
//   1. Installation: `Bind...` statements, usually from installers; binding order is kept and is
//      the order of `ResolveAll` and of the hooks. Resolving is allowed already (an installer made
//      through the container receives services).
//   2. `Start()`: in binding order, every eager binding (`NonLazy`) and every binding to
//      `IInitializable` or `ITickable` gets its object; then `Initialize` runs on the
//      initializables, in binding order. No binding may be added afterwards.
//   3. `Tick()` once a frame: `Tick` on the tickables, in binding order.
//   4. `Dispose()` (or destruction): `Dispose` on every held object bound to
//      `Platform::IDisposable`, in reverse order of creation (an object is created after what it
//      depends on, so it is disposed before its dependencies); a failing `Dispose` is logged and
//      the others still run. Then the held objects are released, newest first.
// Each container's owner (its scene context) drives its Start, Tick and Dispose; a parent does not
// drive its children. A hook runs only for a class bound to the hook's contract:
// `Bind<IFoo>().To<Foo>()` gives Foo none, even when Foo implements IDisposable;
// `BindInterfacesTo<Foo>()` gives it every hook that Foo lists in its `Interfaces`.
//
// Binding shapes (a statement without a scope is transient; a given instance is its own scope;
// inside an installer the container is `Container()`):
//   container.Bind<IFoo>().To<Foo>().AsSingle();        // IFoo -> Foo, one Foo per container
//   container.Bind<Foo>().AsSingle();                   // Foo itself
//   container.Bind<IFoo, IBar>().To<Foo>().AsCached();  // one Foo for this statement
//   container.BindInterfacesTo<Foo>().AsSingle();       // every contract in Foo::Interfaces
//   container.BindInterfacesAndSelfTo<Foo>().AsSingle().NonLazy();
//   container.Bind<IFoo>().FromInstance(foo);            // a given std::shared_ptr<Foo>
//   container.Bind<Camera>().WithId("SpriteCamera").FromUnownedInstance(camera);
//   container.Bind<IFoo>().FromMethod([](DiContainer& c) { return std::make_shared<Foo>(...); });
//   container.Decorate<IFoo>().With<FooSwitch>();       // Resolve<IFoo> gives the FooSwitch
//   container.Install<FooInstaller>(extra...);          // an installer made by the container
// A single is one object per concrete class and container, shared by every statement that binds
// that class as single; a cached object is one per statement; a factory runs on every request
// unless the statement is single or cached.
//
// Injection declarations (see Injection.h for every dependency shape):
//   class Shop final : public IShop, public Platform::IDisposable
//   {
//   public:
//       using Interfaces = DI::Interfaces<IShop, Platform::IDisposable>;
//       using Inject = DI::Constructor<std::shared_ptr<IWallet>, DI::Id<INotice, "LevelNotification">,
//                                      std::vector<std::shared_ptr<IShopListener>>>;
//       Shop(std::shared_ptr<IWallet> wallet, std::shared_ptr<INotice> notice,
//            std::vector<std::shared_ptr<IShopListener>> listeners);
//   };
//   class FooView : public BaseView
//   {
//   public:
//       void Construct(std::shared_ptr<ILogger> logger);
//       using InjectMethod = DI::Method<&FooView::Construct, BaseView>; // BaseView's steps first
//   };
//   auto presenter = container.Instantiate<FooPresenter>(static_cast<IFooView*>(this));
//   container.Inject(view); // runs BaseView's Construct, then FooView's, again on every call
//
// Failures: a missing binding, more than one binding where one is asked, a cycle, a binding
// without a source and a factory that returns nothing raise `InjectionException` naming the types
// (a cycle names every step of it); any use after `Dispose` raises `ObjectDisposedException`.
// Misuse (binding after start, a child outliving its parent) is asserted.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/Detail/Binding.h"
#include "Platform/DI/Detail/Dependencies.h"
#include "Platform/DI/Forward.h"
#include "Platform/DI/IInitializable.h"
#include "Platform/DI/ITickable.h"
#include "Platform/DI/Injection.h"
#include "Platform/DI/InjectionException.h"
#include "Platform/DI/Installer.h"

namespace Platform::DI
{

namespace Detail
{
struct ResolveState;
}

class DiContainer
{
public:
    DiContainer();
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // Binds the contracts to one source (`To`, `FromInstance`, `FromUnownedInstance`,
    // `FromMethod`). A single concrete class bound as its own contract defaults to itself.
    template <typename... TContracts>
    BindingBuilder<TContracts...> Bind();
    // Binds every contract that TConcrete lists in its `Interfaces` to TConcrete.
    template <typename TConcrete>
    auto BindInterfacesTo();
    // The same, and TConcrete's own class.
    template <typename TConcrete>
    auto BindInterfacesAndSelfTo();
    // Wraps what this container resolves for TContract (its own binding or its parent's) in a
    // decorator, whose own dependency on TContract receives the wrapped object. `ResolveAll` hands
    // out the bound objects themselves.
    template <typename TContract>
    DecoratorBuilder<TContract> Decorate();

    // The one binding of T with the identifier `id` (none by default), looked up in this
    // container and then in its parents.
    template <typename T>
    std::shared_ptr<T> Resolve(std::string_view id = {});
    // Every binding of T without identifier, parents' first, each in binding order.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll();

    // One binding statement as `Bindings()` lists it: the contracts it binds, in the order the
    // statement names them, and its identifier (empty for none).
    struct BindingListing
    {
        std::vector<std::type_index> Contracts;
        std::string Id;
    };
    // This container's own binding statements, in binding order (not its parent's), for code
    // that walks whatever a container binds, such as a check that every one of them resolves.
    std::vector<BindingListing> Bindings() const;
    // Resolve and ResolveAll for a contract known only at run time (from `Bindings()`): the
    // object as a pointer to the contract, as the typed forms give it.
    std::shared_ptr<void> ResolveErased(std::type_index contract, std::string_view id = {});
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index contract);

    // Makes a new T (bound or not) with this container's bindings. An extra argument is given to
    // every constructor or injection-method parameter declared with exactly its type (the k-th of
    // a type to the k-th such parameter), ahead of the bindings; extra arguments are copied.
    template <typename T, typename... TExtras>
    std::shared_ptr<T> Instantiate(TExtras&&... extras);
    // Runs the injection steps of an existing object (its `InjectMethod` chain, base class
    // first), as seen from the static type T: pass the concrete type.
    template <typename T, typename... TExtras>
    void Inject(T& object, TExtras&&... extras);

    // Makes the installer through the container (so it receives services) and runs it here.
    template <typename TInstaller, typename... TExtras>
    void Install(TExtras&&... extras);
    void Install(Installer& installer);

    // A child container for an additive scene: it resolves what it does not bind from this one,
    // and has its own singles, hooks and teardown.
    std::unique_ptr<DiContainer> CreateSubContainer();
    DiContainer* Parent() const { return _parent; }

    // The three steps of the order of events above; `Dispose` runs once (again does nothing).
    void Start();
    void Tick();
    void Dispose();
    bool Started() const { return _started; }
    bool Disposed() const { return _disposed; }

private:
    template <typename... TContracts>
    friend class BindingBuilder;
    template <typename TContract>
    friend class DecoratorBuilder;
    template <typename T>
    friend class Lazy;

    struct PrivateTag
    {
    };
    struct Resolved
    {
        Detail::ErasedPtr object;
        bool held;
    };
    // Names the object being built in error messages while it lives.
    class FrameGuard
    {
    public:
        FrameGuard(DiContainer& container, std::type_index built);
        ~FrameGuard();
        FrameGuard(const FrameGuard&) = delete;
        FrameGuard& operator=(const FrameGuard&) = delete;

    private:
        Detail::ResolveState& _state;
    };

    DiContainer(DiContainer& parent, PrivateTag);

    template <typename TConcrete, typename... TInterfaces>
    BindingBuilder<TInterfaces...> BindInterfacesList(Detail::TypeList<TInterfaces...>);
    template <typename TConcrete, typename... TInterfaces>
    BindingBuilder<TInterfaces..., TConcrete> BindInterfacesAndSelfList(Detail::TypeList<TInterfaces...>);

    Detail::Binding& AddBinding(std::vector<std::type_index> contracts);
    void SetInstance(Detail::Binding& binding, Detail::ErasedPtr instance);
    void AddDecorator(std::type_index contract, std::type_index decorator, Detail::Maker make);
    Resolved Lookup(std::type_index contract, std::string_view id);
    Resolved LookupBinding(std::type_index contract, std::string_view id);
    Resolved ApplyDecorator(Detail::Decorator& decorator, std::type_index contract, Resolved inner);
    Detail::ErasedPtr Obtain(Detail::Binding& binding, std::type_index requested);
    Detail::Slot* HeldSlot(Detail::Binding& binding, bool create);
    void ThrowIfDisposed() const;

    DiContainer* _parent = nullptr;
    std::shared_ptr<Detail::ResolveState> _state;
    std::vector<std::unique_ptr<Detail::Binding>> _bindings;
    std::unordered_map<std::type_index, std::vector<Detail::Binding*>> _index;
    std::unordered_map<std::type_index, std::unique_ptr<Detail::Slot>> _singles;
    std::unordered_map<std::type_index, std::unique_ptr<Detail::Decorator>> _decorators;
    std::vector<std::shared_ptr<ITickable>> _tickables;
    int _liveChildren = 0;
    bool _started = false;
    bool _disposed = false;
    // Last member: lazy handles watch it to tell that the container is gone.
    std::shared_ptr<Detail::ContainerAnchor> _anchor;
};

} // namespace Platform::DI

#include "Platform/DI/BindingBuilder.h"
#include "Platform/DI/Lazy.h"

namespace Platform::DI
{

template <typename... TContracts>
BindingBuilder<TContracts...> DiContainer::Bind()
{
    static_assert(sizeof...(TContracts) > 0, "Bind needs at least one contract");
    BindingBuilder<TContracts...> builder(*this, AddBinding({std::type_index(typeid(TContracts))...}));
    if constexpr (sizeof...(TContracts) == 1)
    {
        using Self = Detail::Nth<0, TContracts...>;
        if constexpr (Detail::MakeableFromBindings<Self>())
            builder.template To<Self>();
    }
    return builder;
}

template <typename TConcrete, typename... TInterfaces>
BindingBuilder<TInterfaces...> DiContainer::BindInterfacesList(Detail::TypeList<TInterfaces...>)
{
    static_assert(sizeof...(TInterfaces) > 0, "The class lists no interfaces to bind");
    auto builder = Bind<TInterfaces...>();
    builder.template To<TConcrete>();
    return builder;
}

template <typename TConcrete, typename... TInterfaces>
BindingBuilder<TInterfaces..., TConcrete>
DiContainer::BindInterfacesAndSelfList(Detail::TypeList<TInterfaces...>)
{
    auto builder = Bind<TInterfaces..., TConcrete>();
    builder.template To<TConcrete>();
    return builder;
}

template <typename TConcrete>
auto DiContainer::BindInterfacesTo()
{
    return BindInterfacesList<TConcrete>(typename Detail::InterfacesOf<TConcrete>::type{});
}

template <typename TConcrete>
auto DiContainer::BindInterfacesAndSelfTo()
{
    return BindInterfacesAndSelfList<TConcrete>(typename Detail::InterfacesOf<TConcrete>::type{});
}

template <typename TContract>
DecoratorBuilder<TContract> DiContainer::Decorate()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return DecoratorBuilder<TContract>(*this);
}

template <typename T>
std::shared_ptr<T> DiContainer::Resolve(std::string_view id)
{
    return std::static_pointer_cast<T>(ResolveErased(std::type_index(typeid(T)), id));
}

template <typename T>
std::vector<std::shared_ptr<T>> DiContainer::ResolveAll()
{
    std::vector<std::shared_ptr<T>> all;
    for (auto& object : ResolveAllErased(std::type_index(typeid(T))))
        all.push_back(std::static_pointer_cast<T>(std::move(object)));
    return all;
}

template <typename T, typename... TExtras>
std::shared_ptr<T> DiContainer::Instantiate(TExtras&&... extras)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThrowIfDisposed();
    FrameGuard frame(*this, std::type_index(typeid(T)));
    std::tuple<TExtras&&...> extraArgs{std::forward<TExtras>(extras)...};
    return Detail::Create<T>(*this, extraArgs);
}

template <typename T, typename... TExtras>
void DiContainer::Inject(T& object, TExtras&&... extras)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ThrowIfDisposed();
    FrameGuard frame(*this, std::type_index(typeid(T)));
    std::tuple<TExtras&&...> extraArgs{std::forward<TExtras>(extras)...};
    Detail::RunInjectMethods<T>(*this, object, extraArgs);
}

template <typename TInstaller, typename... TExtras>
void DiContainer::Install(TExtras&&... extras)
{
    static_assert(std::is_base_of_v<Installer, TInstaller>, "Install<T> takes an Installer");
    auto installer = Instantiate<TInstaller>(std::forward<TExtras>(extras)...);
    Install(*installer);
}

} // namespace Platform::DI
