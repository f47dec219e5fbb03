/*
 * Checks how the container turns binding statements into objects: lifetimes, identifiers, lists,
 * casts between contracts, cycles, decorators, listing and disposal. Small interfaces and classes
 * declare their dependencies through Inject and their contracts through Interfaces; the tests bind
 * them, resolve them, and compare object identity or the text they return. Failures are expected
 * as exceptions, and several tests pin the exact message because it has to lead the reader to the
 * faulty binding. The construction counter in Counted is shared by the whole program, so it has to
 * be reset before it is read.
 */
#include "Platform/DI/DiContainer.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace DI = Platform::DI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace DiTests
{

struct IFirst
{
    virtual ~IFirst() = default;
    virtual std::string First() const = 0;
};
struct ISecond
{
    virtual ~ISecond() = default;
    virtual std::string Second() const = 0;
};

// Its second interface sits at a non-zero offset: a cast that only reinterprets the pointer gives
// a wrong object.
struct Both final : IFirst, ISecond
{
    using Interfaces = DI::Interfaces<IFirst, ISecond>;
    std::string First() const override { return "first " + name; }
    std::string Second() const override { return "second " + name; }
    std::string name = "both";
};

// Counts its default constructions, which lets a test see when an object is made and not only
// which one is returned.
struct Counted : IFirst, ISecond
{
    using Interfaces = DI::Interfaces<IFirst, ISecond>;
    Counted() { ++made; }
    std::string First() const override { return "counted"; }
    std::string Second() const override { return "counted"; }
    static inline int made = 0;
};

struct IListener
{
    virtual ~IListener() = default;
    virtual std::string Name() const = 0;
};
// Each character gives a separate class, so several bindings marked AsSingle, which is one object
// per class, still produce different objects.
template <char TName>
struct Listener final : IListener
{
    std::string Name() const override { return std::string(1, TName); }
};

// Asking for a vector of pointers injects every binding of the contract that has no identifier, in
// binding order.
struct Listeners
{
    using Inject = DI::Constructor<std::vector<std::shared_ptr<IListener>>>;
    explicit Listeners(std::vector<std::shared_ptr<IListener>> all) : all(std::move(all)) {}
    std::vector<std::shared_ptr<IListener>> all;
};

struct INotice
{
    virtual ~INotice() = default;
    virtual std::string Kind() const = 0;
};
struct LevelNotice final : INotice
{
    std::string Kind() const override { return "level"; }
};
struct StarsNotice final : INotice
{
    std::string Kind() const override { return "stars"; }
};
// Both parameters have the same type, so only the order of the Id entries in Inject decides which
// notice lands where: the first entry goes to `level`, the second to `stars`.
struct NoticeUser
{
    using Inject =
        DI::Constructor<DI::Id<INotice, "LevelNotification">, DI::Id<INotice, "StarsNotification">>;
    NoticeUser(std::shared_ptr<INotice> level, std::shared_ptr<INotice> stars)
        : level(std::move(level)), stars(std::move(stars))
    {
    }
    std::shared_ptr<INotice> level;
    std::shared_ptr<INotice> stars;
};

struct IWallet
{
    virtual ~IWallet() = default;
};
struct IShop
{
    virtual ~IShop() = default;
};
// Ignores its argument; needing a wallet at all is what makes it fail to resolve when none is
// bound.
struct Shop final : IShop
{
    using Inject = DI::Constructor<std::shared_ptr<IWallet>>;
    explicit Shop(std::shared_ptr<IWallet>) {}
};

struct IA
{
    virtual ~IA() = default;
};
struct IB
{
    virtual ~IB() = default;
    virtual std::shared_ptr<IA> PartnerA() = 0;
};
// Needs an IB to be constructed, while B needs an IA, so neither can be completed first.
struct A final : IA
{
    using Inject = DI::Constructor<std::shared_ptr<IB>>;
    explicit A(std::shared_ptr<IB>) {}
};
struct B final : IB
{
    using Inject = DI::Constructor<std::shared_ptr<IA>>;
    explicit B(std::shared_ptr<IA> a) : a(std::move(a)) {}
    std::shared_ptr<IA> PartnerA() override { return a; }
    // Kept so that a test can check which object was injected.
    std::shared_ptr<IA> a;
};
// Closes the same loop as A, but receives a handle and does not ask for the IB while it is being
// constructed.
struct LazyA final : IA
{
    using Inject = DI::Constructor<DI::Lazy<IB>>;
    explicit LazyA(DI::Lazy<IB> b) : b(std::move(b)) {}
    DI::Lazy<IB> b;
};

struct IMarket
{
    virtual ~IMarket() = default;
    virtual bool Enabled() const = 0;
};
struct ICloseListener
{
    virtual ~ICloseListener() = default;
};
struct Market final : IMarket, ICloseListener
{
    using Interfaces = DI::Interfaces<IMarket, ICloseListener>;
    bool Enabled() const override { return true; }
};
// Consumes the contract it also implements, which is the shape of a decorator. It answers false
// where Market answers true, so the answer shows which of the two was reached.
struct MarketSwitch final : IMarket
{
    using Inject = DI::Constructor<std::shared_ptr<IMarket>>;
    explicit MarketSwitch(std::shared_ptr<IMarket> inner) : inner(std::move(inner)) {}
    bool Enabled() const override { return false; }
    std::shared_ptr<IMarket> inner;
};
struct MarketUser
{
    using Inject = DI::Constructor<std::shared_ptr<IMarket>>;
    explicit MarketUser(std::shared_ptr<IMarket> market) : market(std::move(market)) {}
    std::shared_ptr<IMarket> market;
};

} // namespace DiTests

using namespace DiTests;

namespace
{

class BindingTest : public testing::Test
{
protected:
    // The counter is static and survives from one test to the next.
    void SetUp() override { Counted::made = 0; }
    DI::DiContainer container;
};

// Each row binds Counted to IFirst and to ISecond in two statements; what the two statements and
// two requests give tells the lifetimes apart.
struct LifetimeCase
{
    const char* name;
    std::function<void(DI::DiContainer&)> bind;
    // Two requests for IFirst return the same pointer.
    bool sameOnEveryRequest;
    // The IFirst and the ISecond, bound by separate statements, are one object.
    bool sameAcrossStatements;
    // Constructions counted after binding and Start, before anything is resolved.
    int madeBeforeFirstRequest;
};

TEST_F(BindingTest, LifetimesDecideWhichRequestsShareAnObject)
{
    const LifetimeCase cases[] = {
        {"single: one per class, shared by statements, made on first request",
         [](DI::DiContainer& c)
         {
             c.Bind<IFirst>().To<Counted>().AsSingle();
             c.Bind<ISecond>().To<Counted>().AsSingle();
         },
         true, true, 0},
        {"transient: a new object for every request",
         [](DI::DiContainer& c)
         {
             // No lifetime is given here while the next statement names AsTransient; the row
             // expects both to behave alike.
             c.Bind<IFirst>().To<Counted>();
             c.Bind<ISecond>().To<Counted>().AsTransient();
         },
         false, false, 0},
        {"cached: one per statement",
         [](DI::DiContainer& c)
         {
             c.Bind<IFirst>().To<Counted>().AsCached();
             c.Bind<ISecond>().To<Counted>().AsCached();
         },
         true, false, 0},
        {"instance: the given object",
         [](DI::DiContainer& c)
         {
             // Constructed while binding, which is why this row expects one object before the
             // first request.
             auto given = std::make_shared<Counted>();
             c.Bind<IFirst>().FromInstance(given);
             c.Bind<ISecond>().FromInstance(given);
         },
         true, true, 1},
        {"factory: runs on every request",
         [](DI::DiContainer& c)
         {
             // A factory may take no argument or the container; this row uses one form for each
             // contract.
             c.Bind<IFirst>().FromMethod([] { return std::make_shared<Counted>(); });
             c.Bind<ISecond>().FromMethod([](DI::DiContainer&) { return std::make_shared<Counted>(); });
         },
         false, false, 0},
        {"single factory: runs once per statement",
         [](DI::DiContainer& c)
         {
             // AsSingle on a factory is narrower than on a class: both statements return a
             // Counted, yet each runs its own factory and keeps its own object.
             c.Bind<IFirst>().FromMethod([] { return std::make_shared<Counted>(); }).AsSingle();
             c.Bind<ISecond>().FromMethod([] { return std::make_shared<Counted>(); }).AsSingle();
         },
         true, false, 0},
        {"eager single: made when the container starts",
         [](DI::DiContainer& c) { c.BindInterfacesTo<Counted>().AsSingle().NonLazy(); }, true, true, 1},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Has to come before the bind call, since the instance row already constructs its object
        // there.
        Counted::made = 0;
        DI::DiContainer c;
        row.bind(c);
        c.Start();
        EXPECT_EQ(Counted::made, row.madeBeforeFirstRequest);

        // All three pointers are held until the comparisons are done. If the first were released,
        // a new transient object could reuse its address and pass for the same one.
        auto first = c.Resolve<IFirst>();
        auto again = c.Resolve<IFirst>();
        auto second = c.Resolve<ISecond>();
        EXPECT_EQ(first == again, row.sameOnEveryRequest);
        // IFirst and ISecond are different subobjects with different addresses, so both pointers
        // are cast back to Counted before they are compared.
        EXPECT_EQ(dynamic_cast<Counted*>(first.get()) == dynamic_cast<Counted*>(second.get()),
                  row.sameAcrossStatements);
    }
}

TEST_F(BindingTest, ResolveAllFollowsBindingOrderAndSkipsIdentifiedBindings)
{
    container.Bind<IListener>().To<Listener<'c'>>().AsSingle();
    container.Bind<IListener>().To<Listener<'a'>>().AsSingle();
    // Placed between two plain bindings so that a list which wrongly included it would read c, a,
    // x, b.
    container.Bind<IListener>().WithId("other").To<Listener<'x'>>().AsSingle();
    container.Bind<IListener>().To<Listener<'b'>>().AsSingle();
    container.Bind<Listeners>().AsSingle();

    std::vector<std::string> names;
    // The pointer returned by Resolve is a temporary, and before C++23 it is gone when the loop
    // body runs. The vector stays valid only because the container keeps the single; with a
    // transient binding the loop would walk a destroyed object.
    for (auto& listener : container.Resolve<Listeners>()->all)
        names.push_back(listener->Name());
    EXPECT_THAT(names, ElementsAre("c", "a", "b"));
    EXPECT_EQ(container.ResolveAll<IListener>().at(1), container.Resolve<Listeners>()->all.at(1));
    // Asking for all bindings of an unbound contract gives an empty list, whereas Resolve throws.
    EXPECT_TRUE(container.ResolveAll<IWallet>().empty());
}

TEST_F(BindingTest, IdentifiersSelectTheirBinding)
{
    container.Bind<INotice>().WithId("LevelNotification").To<LevelNotice>().AsSingle();
    // The identifier comes after To here and before it in the statement above; either order must
    // work.
    container.Bind<INotice>().To<StarsNotice>().WithId("StarsNotification").AsSingle();

    // NoticeUser itself is not bound: Instantiate builds it and takes only its dependencies from
    // the container.
    auto user = container.Instantiate<NoticeUser>();
    EXPECT_EQ(user->level->Kind(), "level");
    EXPECT_EQ(user->stars->Kind(), "stars");
    EXPECT_EQ(container.Resolve<INotice>("LevelNotification"), user->level);
    // No binding without identifier exists.
    EXPECT_THROW(container.Resolve<INotice>(), DI::InjectionException);
}

TEST_F(BindingTest, EveryContractOfAnObjectIsAProperCastFromItsClass)
{
    // Three containers cover three sources of an object: one the container constructs, one handed
    // over ready-made, and one returned by a factory.
    auto given = std::make_shared<Both>();
    given->name = "given";
    DI::DiContainer other;
    container.BindInterfacesAndSelfTo<Both>().AsSingle();
    other.Bind<IFirst, ISecond>().FromInstance(given);
    DI::DiContainer third;
    third.BindInterfacesTo<Both>().FromMethod([given] { return given; }).AsSingle();

    auto both = container.Resolve<Both>();
    auto second = container.Resolve<ISecond>();
    // Checks the premise: if ISecond sat at offset zero, a wrong cast would give the right address
    // and the comparisons below would prove nothing.
    ASSERT_NE(static_cast<void*>(static_cast<ISecond*>(both.get())), static_cast<void*>(both.get()));
    EXPECT_EQ(second.get(), static_cast<ISecond*>(both.get()));
    EXPECT_EQ(container.Resolve<IFirst>().get(), static_cast<IFirst*>(both.get()));
    EXPECT_EQ(second->Second(), "second both");

    EXPECT_EQ(other.Resolve<ISecond>().get(), static_cast<ISecond*>(given.get()));
    EXPECT_EQ(other.Resolve<ISecond>()->Second(), "second given");
    EXPECT_EQ(third.Resolve<ISecond>().get(), static_cast<ISecond*>(given.get()));
    EXPECT_EQ(third.Resolve<IFirst>()->First(), "first given");
}

TEST_F(BindingTest, UnownedInstanceIsHandedOutButNotOwned)
{
    // Lives shorter than the container, which is a member of the fixture. The explicit Dispose
    // therefore releases the binding while the object still exists.
    Both sceneObject;
    container.Bind<ISecond>().WithId("SpriteCamera").FromUnownedInstance(sceneObject);
    EXPECT_EQ(container.Resolve<ISecond>("SpriteCamera").get(), static_cast<ISecond*>(&sceneObject));
    container.Dispose(); // releasing the binding must not delete a stack object (ASan would tell)
}

TEST_F(BindingTest, MissingBindingNamesTheTypeAndWhoNeededIt)
{
    container.Bind<IShop>().To<Shop>().AsSingle();
    try
    {
        container.Resolve<IShop>();
        // FAIL records the failure and returns; it does not throw, so the handler below cannot
        // mistake it for the expected error.
        FAIL() << "resolved without a wallet";
    }
    catch (const DI::InjectionException& e)
    {
        // The message names the missing contract first, then the contract and the class whose
        // constructor asked for it.
        EXPECT_EQ(e.Message(), "No binding for DiTests.IWallet (required by DiTests.IShop (DiTests.Shop))");
    }
    try
    {
        container.Resolve<INotice>("LevelNotification");
        FAIL() << "resolved a missing identifier";
    }
    catch (const DI::InjectionException& e)
    {
        // Requested directly by the test, so there is no "required by" part.
        EXPECT_EQ(e.Message(), "No binding for DiTests.INotice with id \"LevelNotification\"");
    }
}

TEST_F(BindingTest, MoreThanOneBindingWhereOneIsAskedFails)
{
    container.Bind<IListener>().To<Listener<'a'>>().AsSingle();
    container.Bind<IListener>().To<Listener<'b'>>().AsSingle();
    try
    {
        container.Resolve<IListener>();
        FAIL() << "picked one of two bindings";
    }
    catch (const DI::InjectionException& e)
    {
        EXPECT_THAT(e.Message(), HasSubstr("More than one binding for DiTests.IListener"));
    }
}

TEST_F(BindingTest, CycleOfSinglesFailsNamingTheCycle)
{
    container.Bind<IA>().To<A>().AsSingle();
    // Resolving IA starts A, which needs IB, which starts B, which needs IA again. The expected
    // message lists these three steps and ends on the contract it began with.
    container.Bind<IB>().To<B>().AsSingle();
    try
    {
        container.Resolve<IA>();
        FAIL() << "resolved a cycle";
    }
    catch (const DI::InjectionException& e)
    {
        EXPECT_EQ(e.Message(), "Circular dependency: DiTests.IA (DiTests.A) -> DiTests.IB (DiTests.B) -> "
                               "DiTests.IA (DiTests.A)");
    }
    // The failed attempt leaves nothing half-built behind: the same cycle is reported again.
    EXPECT_THROW(container.Resolve<IB>(), DI::InjectionException);
}

TEST_F(BindingTest, TransientCycleFailsInsteadOfOverflowingTheStack)
{
    // Without a shared object each A would need a new B and each B a new A, so the recursion would
    // never end by itself.
    container.Bind<IA>().To<A>();
    container.Bind<IB>().To<B>();
    EXPECT_THROW(container.Resolve<IB>(), DI::InjectionException);
}

TEST_F(BindingTest, LazyHandleBreaksACycleAndWatchesItsContainer)
{
    // Held by pointer so that the test can destroy the container while the objects it made are
    // still referenced.
    auto scoped = std::make_unique<DI::DiContainer>();
    scoped->Bind<IA>().To<LazyA>().AsSingle();
    scoped->Bind<IB>().To<B>().AsSingle();

    // The static cast is valid because the binding above makes every IA of this container a LazyA.
    auto a = std::static_pointer_cast<LazyA>(scoped->Resolve<IA>());
    // B is resolved only now. Its constructor asks for IA, and that single is already complete, so
    // B receives `a` and no cycle arises.
    auto b = a->b.Get();
    EXPECT_EQ(b, scoped->Resolve<IB>());
    EXPECT_EQ(b->PartnerA(), a);

    // The handle outlives its container here and must report that as an exception instead of
    // reaching into a destroyed object.
    scoped.reset();
    EXPECT_THROW(a->b.Get(), Platform::ObjectDisposedException);
}

TEST_F(BindingTest, DecoratorWrapsTheContractOnly)
{
    container.BindInterfacesTo<Market>().AsSingle();
    // Names only IMarket, although the statement above bound two contracts of the same class.
    container.Decorate<IMarket>().With<MarketSwitch>();

    auto market = container.Resolve<IMarket>();
    auto decorator = std::dynamic_pointer_cast<MarketSwitch>(market);
    ASSERT_NE(decorator, nullptr);
    EXPECT_FALSE(market->Enabled());
    // The outer object says false and the inner one true, so the decorator received the original
    // Market and not itself.
    EXPECT_TRUE(decorator->inner->Enabled());
    EXPECT_EQ(container.Resolve<IMarket>(), market) << "one decorator for the single";
    EXPECT_EQ(container.Instantiate<MarketUser>()->market, market);
    // Another contract of the decorated class reaches the class itself.
    EXPECT_EQ(dynamic_cast<IMarket*>(container.Resolve<ICloseListener>().get()), decorator->inner.get());
}

// What a check that every binding resolves walks: each statement of this container with its
// contracts and identifier, resolvable by the contract alone.
TEST_F(BindingTest, TheListingNamesEveryStatementInOrderAndItsContractsResolveUntyped)
{
    DI::DiContainer parent;
    parent.Bind<IWallet>().FromInstance(std::make_shared<IWallet>());
    auto child = parent.CreateSubContainer();
    child->Bind<IListener>().To<Listener<'a'>>().AsSingle();
    child->BindInterfacesTo<Both>().AsSingle();
    child->Bind<INotice>().WithId("LevelNotification").To<LevelNotice>().AsSingle();
    child->Bind<IListener>().To<Listener<'b'>>().AsTransient();

    // BindInterfacesTo counts as one statement with two contracts, so four statements are listed
    // and not five.
    const auto listing = child->Bindings();
    ASSERT_EQ(listing.size(), 4u) << "the parent's statements are the parent's";
    EXPECT_EQ(listing[0].Contracts, std::vector<std::type_index>{typeid(IListener)});
    EXPECT_EQ(listing[1].Contracts, (std::vector<std::type_index>{typeid(IFirst), typeid(ISecond)}));
    EXPECT_EQ(listing[2].Id, "LevelNotification");
    EXPECT_EQ(listing[3].Id, "");

    // The erased result is a void pointer that will be read as an ISecond, so it must hold the
    // address of that subobject. The ISecond of Both lies at an offset, which makes a pointer to
    // the whole object detectably wrong.
    EXPECT_EQ(child->ResolveErased(typeid(ISecond)).get(), static_cast<void*>(child->Resolve<ISecond>().get()))
        << "a pointer to the contract, not to the class";
    EXPECT_EQ(child->ResolveErased(typeid(INotice), "LevelNotification").get(),
              static_cast<void*>(child->Resolve<INotice>("LevelNotification").get()));
    EXPECT_EQ(child->ResolveAllErased(typeid(IListener)).size(), 2u);
    EXPECT_NE(child->ResolveErased(typeid(IWallet)), nullptr) << "looked up in the parent too";
    EXPECT_THROW(child->ResolveErased(typeid(IShop)), DI::InjectionException);
}

TEST_F(BindingTest, UseAfterDisposeFails)
{
    container.Bind<IFirst>().To<Both>().AsSingle();
    // Nothing was resolved beforehand, so no object existed yet: it is the disposed container
    // itself that must refuse, and with a different exception type than a missing binding gives.
    container.Dispose();
    EXPECT_THROW(container.Resolve<IFirst>(), Platform::ObjectDisposedException);
}

} // namespace
