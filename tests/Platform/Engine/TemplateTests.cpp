/*
 * Checks how templates are instantiated, both plainly through Object::Instantiate and with
 * injection through Instantiator. A template holds a name and a builder function that adds
 * components and children to a new root object. The test views log their injection and their Awake
 * with what they had been given by then, so the order of the two can be read from one string. The
 * last tests check that a failed instantiation throws and leaves no object in the scene.
 */
#include "HookRecorder.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"

#include <gtest/gtest.h>

using namespace Platform::Engine;
namespace DI = Platform::DI;
using EngineTests::HookLog;

namespace
{

class IGreeter
{
public:
    virtual ~IGreeter() = default;
    virtual std::string Greeting() const = 0;
};

class Greeter final : public IGreeter
{
public:
    std::string Greeting() const override { return "hello"; }
};

// Writes its injection and its Awake to the log, with what Awake saw injected.
class GreetingView : public Platform::Engine::Behaviour
{
public:
    // Sets _log before using it. Derived views rely on that, because their own step runs after
    // this one.
    void Construct(std::shared_ptr<IGreeter> greeter, std::shared_ptr<HookLog> log)
    {
        _greeter = std::move(greeter);
        _log = std::move(log);
        _log->Add(Name() + ".GreetingView.Construct");
    }
    using InjectMethod = DI::Method<&GreetingView::Construct>;

    // Takes the log entry when nothing was injected; it is public so that a test can read it from
    // the view.
    std::shared_ptr<HookLog> seen = std::make_shared<HookLog>();

protected:
    void Awake() override
    {
        // Without injection _log is null and the entry goes to seen, so an uninjected Awake can be
        // checked instead of failing on a null pointer.
        auto& log = _log ? *_log : *seen;
        log.Add(Name() + ".Awake:" + (_greeter ? _greeter->Greeting() : "none"));
    }

    std::shared_ptr<HookLog> _log;
    std::shared_ptr<IGreeter> _greeter;
};

// A view whose own injection step runs after its base's.
class FancyView final : public GreetingView
{
public:
    // Needs no log argument: the base's Construct has stored _log already. If the order were
    // reversed, _log would be null here.
    void Construct(std::shared_ptr<IGreeter> greeter)
    {
        _log->Add(Name() + ".FancyView.Construct:" + greeter->Greeting());
    }
    using InjectMethod = DI::Method<&FancyView::Construct, GreetingView>;
};

// A cell that needs an argument only its instantiation can give.
class Cell final : public Platform::Engine::Behaviour
{
public:
    // The greeter comes from the container, but no int is bound there, so slot has to be passed
    // when the template is instantiated.
    void Construct(std::shared_ptr<IGreeter> greeter, int slot)
    {
        this->slot = slot;
        greeted = greeter != nullptr;
    }
    using InjectMethod = DI::Method<&Cell::Construct>;

    // The value -1 marks a cell whose Construct has not run.
    int slot = -1;
    bool greeted = false;
};

class TemplateTest : public testing::Test
{
protected:
    // HookLog is bound as an existing instance, so the views write to the very log that the
    // fixture reads.
    TemplateTest()
    {
        container.Bind<IGreeter>().To<Greeter>().AsSingle();
        container.Bind<HookLog>().FromInstance(log);
    }

    std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
    DI::DiContainer container;
    Support::EngineLoop loop;
};

// The builder runs at instantiation, not here, so this constant needs no engine loop when it is
// initialised. It makes a root with two children, Badge and Hidden, in that order.
const TypedTemplate<GreetingView> Card{"Card", [](GameObject& root)
                                       {
                                           root.AddComponent<GreetingView>();
                                           root.GetTransform().SetLocalPosition({5, 0, 0});
                                           GameObject& badge =
                                               GameObject::Create("Badge", &root.GetTransform());
                                           badge.AddComponent<FancyView>();
                                           GameObject& hidden =
                                               GameObject::Create("Hidden", &root.GetTransform());
                                           // Switched off before the component is added, so the
                                           // view's Awake waits until the object is activated.
                                           hidden.SetActive(false);
                                           hidden.AddComponent<GreetingView>();
                                       }};

// Injection covers the whole tree, inactive parts included, before the first Awake. Badge logs two
// Construct entries, its base's and then its own, and Hidden is injected but logs no Awake yet.
TEST_F(TemplateTest, EveryComponentIsInjectedBaseFirstBeforeAnyCreateHook)
{
    Transform& parent = GameObject::Create("List").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    GreetingView& card = Instantiator(container).InstantiateTemplateForComponent(Card, &parent);

    EXPECT_EQ(log->Take(),
              "Card.GreetingView.Construct Badge.GreetingView.Construct Badge.FancyView.Construct:hello "
              "Hidden.GreetingView.Construct Card.Awake:hello Badge.Awake:hello");
    EXPECT_EQ(card.GetTransform().Parent(), &parent);
    // The list sits at 10 and the card at 5 within it, so the world position is 10 + 5 = 15.
    EXPECT_EQ(card.GetTransform().Position(), (Vector3{15, 0, 0}))
        << "the template's local placement is kept";
    EXPECT_EQ(card.GetGameObject().Name(), "Card");

    // The inactive part wakes, injected long before, when it is activated.
    card.GetTransform().GetChild(1).GetGameObject().SetActive(true);
    EXPECT_EQ(log->Take(), "Hidden.Awake:hello");
}

TEST_F(TemplateTest, PlainInstantiationInjectsNothing)
{
    // Goes past the container, so Construct is not run: the shared log stays empty and the view's
    // own log reports none for the greeter.
    GreetingView& card = Object::Instantiate(Card);
    EXPECT_EQ(log->Take(), "");
    EXPECT_EQ(card.seen->Take(), "Card.Awake:none");
    EXPECT_EQ(card.GetTransform().Parent(), nullptr);
    EXPECT_EQ(&card.GetGameObject().GetScene(), &loop.Scenes().ActiveScene());

    // A template of a derived view serves where one of its base is asked for.
    const TypedTemplate<FancyView> fancy{"Fancy", [](GameObject& root) { root.AddComponent<FancyView>(); }};
    // Converting to the base type keeps the builder, so the dynamic_cast still finds a FancyView.
    const TypedTemplate<GreetingView> asBase = fancy;
    EXPECT_NE(dynamic_cast<FancyView*>(&Object::Instantiate(asBase)), nullptr);
}

TEST_F(TemplateTest, ExtraArgumentsReachTheTargetComponentOnly)
{
    const TypedTemplate<Cell> cell{"Cell", [](GameObject& root) { root.AddComponent<Cell>(); }};
    // The trailing 7 fills the int parameter of Cell::Construct, while the greeter still comes
    // from the container.
    Cell& made = Instantiator(container).InstantiateTemplateForComponent(cell, nullptr, 7);
    EXPECT_EQ(made.slot, 7);
    EXPECT_TRUE(made.greeted);

    // A part that needs an argument nobody gives fails the instantiation, which leaves nothing.
    const TypedTemplate<GreetingView> broken{
        "Broken", [](GameObject& root)
        {
            root.AddComponent<GreetingView>();
            GameObject::Create("Inner", &root.GetTransform()).AddComponent<Cell>();
        }};
    // Counted beforehand, so that the check below shows the half-made object was removed again.
    const auto roots = loop.Scenes().ActiveScene().RootCount();
    EXPECT_THROW(Instantiator(container).InstantiateTemplateForComponent(broken, nullptr),
                 DI::InjectionException);
    EXPECT_EQ(loop.Scenes().ActiveScene().RootCount(), roots);
    // The root was injected before the inner Cell failed for lack of its int, but Awake waits for
    // the whole tree and so did not run.
    EXPECT_EQ(log->Take(), "Broken.GreetingView.Construct") << "no create hook ran";
}

// Three failures with the same outcome: a builder that throws after making a child, a builder that
// does not add the component its type promises, and an empty template with no builder.
TEST_F(TemplateTest, FailuresOfTheBuildOrTheRootLeaveNothing)
{
    const auto roots = loop.Scenes().ActiveScene().RootCount();
    const Template throwing{"Throwing", [](GameObject& root)
                            {
                                GameObject::Create("part", &root.GetTransform());
                                throw Platform::InvalidOperationException("builder failed");
                            }};
    EXPECT_THROW(Object::Instantiate(throwing), Platform::InvalidOperationException);
    // The builder succeeds here; the failure comes afterwards, when no Cell is found on the root
    // to return.
    const TypedTemplate<Cell> noCell{"NoCell", [](GameObject&) {}};
    EXPECT_THROW(Object::Instantiate(noCell), Platform::InvalidOperationException);
    EXPECT_THROW(Object::Instantiate(Template{}), Platform::ArgumentNullException);
    EXPECT_EQ(loop.Scenes().ActiveScene().RootCount(), roots);
}

} // namespace
