/*
 * Checks the hook order, reuse, lookup and clean-up of pooled game objects against a simulated
 * engine. Pooled cards write each hook they receive to a journal shared through the container, and
 * the tests read that journal after every pool call, so one string shows both which hooks ran and
 * in what order. Reading the journal empties it, so each expectation covers only what happened
 * since the last read. Start and delayed destruction need a frame, so tests that look at them step
 * the loop first.
 */
#include "Framework/ViewPool/PoolExtensions.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace DI = Platform::DI;
namespace Engine = Platform::Engine;
using Drapo::ApplicationLayer::ViewPool::IGameObjectsPool;
using Drapo::ApplicationLayer::ViewPool::IPoolingGameObject;
using Drapo::ApplicationLayer::ViewPool::IView;
using Drapo::PresentationLayer::Views::ViewPool::PoolExtensions;
using Drapo::PresentationLayer::Views::ViewPool::PoolService;

namespace
{

// Shared by the fixture and every injected card, so hooks of several instances land in one
// sequence.
struct Journal
{
    std::vector<std::string> lines;
    // Joins the lines with single spaces and empties the list: OnGet then OnEnable gives "OnGet
    // OnEnable", and a second call straight after gives an empty string.
    std::string Take()
    {
        std::string joined;
        for (const auto& line : lines)
            joined += (joined.empty() ? "" : " ") + line;
        lines.clear();
        return joined;
    }
};

// A pooled card that writes its pool hooks and its life-cycle hooks to the journal.
class CardView : public Engine::Behaviour, public IPoolingGameObject, public IView<std::string>
{
public:
    // InjectMethod names this method to the container, which supplies the journal bound by the
    // fixture.
    void Construct(std::shared_ptr<Journal> journal) { this->journal = std::move(journal); }
    using InjectMethod = DI::Method<&CardView::Construct>;

    void OnCreate() override { Write("OnCreate"); }
    void OnGet() override { Write("OnGet"); }
    void OnRelease() override
    {
        // Written before the throw, so the journal shows the hook even when the release fails.
        Write("OnRelease");
        if (failRelease)
            throw Platform::InvalidOperationException("release failed");
    }
    void OnDestroying() override { Write("OnDestroying"); }
    void Show(const std::string& model) override { shown = model; }

    std::shared_ptr<Journal> journal;
    std::string shown;
    // Set by a test to make the next OnRelease throw; it stays set until the test clears it.
    bool failRelease = false;

protected:
    void Start() override { Write("Start"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    void Write(const char* hook)
    {
        // A hook that runs before Construct has supplied a journal is dropped instead of
        // dereferencing null.
        if (journal)
            journal->lines.push_back(hook);
    }
};

// Adds no behaviour; only its dynamic type differs, which lets a test tell which template built an
// instance.
class SpecialCard final : public CardView
{
};

// A cell whose new instances take an extra injection argument.
class SlotCell final : public Engine::Behaviour, public IPoolingGameObject
{
public:
    void Construct(int slot) { this->slot = slot; }
    using InjectMethod = DI::Method<&SlotCell::Construct>;
    // Stays -1 until Construct runs, so a slot of 3 proves that the injection argument arrived.
    int slot = -1;
};

const Engine::TypedTemplate<CardView> CardTemplate{"Card", [](Engine::GameObject& root)
                                                   { root.AddComponent<CardView>(); }};

// Members are destroyed in reverse order of declaration, so the pools go before the loop and the
// container they work with. Keep that order when adding fields.
class PoolTest : public testing::Test
{
protected:
    PoolTest()
    {
        // Binds the very object the fixture holds, so the tests read what the cards write.
        container.Bind<Journal>().FromInstance(journal);
        pools = std::make_unique<PoolService>(Engine::Instantiator(container));
        pools->Bind(CardTemplate);
        // The parent for shown views. The fixture keeps only a raw pointer and does not delete the
        // object.
        list = &Engine::GameObject::Create("List").GetTransform();
    }

    // Takes the first root of the scene that outlives scene changes, so it relies on the pool's
    // root being the first object put there.
    Engine::Transform& HiddenRoot() const
    {
        auto* root = loop.Scenes().DontDestroyOnLoadScene().GetRootGameObjects().front();
        return root->GetTransform();
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    DI::DiContainer container;
    Support::EngineLoop loop;
    std::unique_ptr<PoolService> pools;
    Engine::Transform* list = nullptr;
};

TEST_F(PoolTest, HiddenRootSurvivesSceneChangesInactive)
{
    Engine::Transform& root = HiddenRoot();
    EXPECT_EQ(root.GetGameObject().Name(), "ViewPool");
    EXPECT_FALSE(root.GetGameObject().ActiveSelf());
    // Addresses are compared: asking without a name must give the same pool object, not an equal
    // one.
    EXPECT_EQ(&pools->GetPool(), &pools->GetPool("default"));
    EXPECT_EQ(&pools->GetPool(""), &pools->GetPool("default"));
    // A try block instead of EXPECT_THROW, because the message is checked too.
    try
    {
        pools->GetPool("FullCard");
        FAIL() << "no such pool";
    }
    catch (const Platform::KeyNotFoundException& e)
    {
        EXPECT_EQ(e.Message(), "Can't get pool FullCard");
    }
}

TEST_F(PoolTest, GetReleaseAndGetAgainReuseTheInstanceWithTheirHooks)
{
    IGameObjectsPool& pool = pools->GetPool();
    CardView& card = pool.Get<CardView>(list);
    EXPECT_EQ(journal->Take(), "OnEnable OnCreate") << "a new instance: OnCreate, not OnGet";
    EXPECT_EQ(card.GetTransform().Parent(), list);
    // Start is not part of Get; it waits for the next frame.
    loop.Step();
    EXPECT_EQ(journal->Take(), "Start");

    pool.Release(card);
    // The card is switched off first and told of its release afterwards.
    EXPECT_EQ(journal->Take(), "OnDisable OnRelease");
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    EXPECT_EQ(card.GetTransform().Parent(), &HiddenRoot());

    CardView& again = pool.Get<CardView>(list);
    EXPECT_EQ(&again, &card);
    // Reuse reverses the order seen for a new instance: OnGet comes before OnEnable, so a card can
    // prepare itself while still inactive.
    EXPECT_EQ(journal->Take(), "OnGet OnEnable");
    loop.Step();
    EXPECT_EQ(journal->Take(), "") << "Start ran once";
}

TEST_F(PoolTest, ReleaseAllPutsEveryInstanceAwayAndTheLastReleasedComesFirst)
{
    IGameObjectsPool& pool = pools->GetPool();
    CardView& first = pool.Get<CardView>(list);
    CardView& second = pool.Get<CardView>(list);
    CardView& third = pool.Get<CardView>(list);
    pool.ReleaseAll<CardView>();
    for (CardView* card : {&first, &second, &third})
    {
        EXPECT_FALSE(card->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(card->GetTransform().Parent(), &HiddenRoot());
    }
    // The instances are released as first, second, third and handed out from the end, so third
    // comes back before second.
    EXPECT_EQ(&pool.Get<CardView>(list), &third);
    EXPECT_EQ(&pool.Get<CardView>(list), &second);
}

TEST_F(PoolTest, ASecondReleaseIsIgnoredSoNoInstanceGoesToTwoCells)
{
    Support::LogCapture capture;
    IGameObjectsPool& pool = pools->GetPool();
    CardView& card = pool.Get<CardView>(list);
    pool.Release(card);
    // Drops the hooks of the first release, so the next read can only show the second one.
    journal->Take();
    pool.Release(card);
    EXPECT_EQ(journal->Take(), "") << "no second OnRelease";
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].type, Platform::LogType::Warning);

    // Had the card been queued twice, both calls would return it. The second call must build
    // another instance.
    CardView& one = pool.Get<CardView>(list);
    CardView& other = pool.Get<CardView>(list);
    EXPECT_EQ(&one, &card);
    EXPECT_NE(&other, &card);
}

TEST_F(PoolTest, TemplatesAreFoundByTheTypeTheyWereBoundAs)
{
    Support::LogCapture capture;
    const Engine::TypedTemplate<SpecialCard> special{"Special", [](Engine::GameObject& root)
                                                     { root.AddComponent<SpecialCard>(); }};
    // The explicit type argument sets the lookup key to CardView although the template builds a
    // SpecialCard.
    pools->Bind<CardView>(special, "FullCard");
    IGameObjectsPool& full = pools->GetPool("FullCard");
    CardView& card = full.Get<CardView>(list);
    EXPECT_NE(dynamic_cast<SpecialCard*>(&card), nullptr);
    try
    {
        // Lookup goes by the exact bound type, so the subclass is not found through its base.
        full.Get<SpecialCard>(list);
        FAIL() << "a subclass has no pool of its own";
    }
    catch (const Platform::KeyNotFoundException& e)
    {
        EXPECT_EQ(e.Message(), "Can't get pool for " + DI::TypeName<SpecialCard>());
    }

    // A second template for a type keeps the first.
    pools->Bind<CardView>(CardTemplate, "FullCard");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text,
              "Preset with type " + DI::TypeName<CardView>() + " already added to the pool");
    // Releasing and clearing leaves no instance to reuse, so the Get below must build from the
    // template that was kept. A SpecialCard shows it is the first one.
    full.ReleaseAll<CardView>();
    full.ClearAll();
    EXPECT_NE(dynamic_cast<SpecialCard*>(&full.Get<CardView>(list)), nullptr);
}

TEST_F(PoolTest, ClearDestroysShownAndWaitingInstancesAndKeepsTheTemplate)
{
    IGameObjectsPool& pool = pools->GetPool();
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    Engine::Ref<CardView> waiting(pool.Get<CardView>(list));
    Engine::Ref<CardView> shown(pool.Get<CardView>(list));
    pool.Release(*waiting);
    journal->Take();

    pools->ClearAll();
    // Both instances hear OnDestroying at once, while OnDestroy waits for the frame below.
    EXPECT_EQ(journal->Take(), "OnDestroying OnDestroying");
    loop.Step();
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(shown);
    // The shown one started in this frame; the waiting one was disabled already.
    EXPECT_EQ(journal->Take(), "Start OnDestroy OnDisable OnDestroy");

    CardView& fresh = pool.Get<CardView>(list);
    EXPECT_EQ(journal->Take(), "OnEnable OnCreate");
    EXPECT_TRUE(fresh.GetGameObject().ActiveInHierarchy());
}

TEST_F(PoolTest, FailingReleaseStillLeavesTheInstanceWaiting)
{
    Support::LogCapture capture;
    IGameObjectsPool& pool = pools->GetPool();
    CardView& card = pool.Get<CardView>(list);
    card.failRelease = true;
    // The pool catches the exception and logs it as a warning, so Release returns normally.
    pool.Release(card);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].type, Platform::LogType::Warning);
    EXPECT_EQ(capture.Lines()[0].text,
              "Can't release object on the pool : System.InvalidOperationException: release failed");
    card.failRelease = false;
    EXPECT_EQ(&pool.Get<CardView>(list), &card);
}

TEST_F(PoolTest, InstanceDestroyedWhileWaitingIsSkipped)
{
    IGameObjectsPool& pool = pools->GetPool();
    CardView& card = pool.Get<CardView>(list);
    pool.Release(card);
    // Destroys at once, so the card reference must not be used after this line.
    Engine::Object::DestroyImmediate(card.GetGameObject());
    CardView& fresh = pool.Get<CardView>(list);
    // Only the state is checked: a new object may occupy the old address, so comparing addresses
    // would prove nothing.
    EXPECT_TRUE(fresh.GetGameObject().ActiveInHierarchy());
}

TEST_F(PoolTest, ExtraArgumentsReachNewInstancesOnly)
{
    const Engine::TypedTemplate<SlotCell> cell{"Slot", [](Engine::GameObject& root)
                                               { root.AddComponent<SlotCell>(); }};
    pools->Bind(cell, "cells");
    IGameObjectsPool& pool = pools->GetPool("cells");
    SlotCell& made = pool.Get<SlotCell>(list, 3);
    EXPECT_EQ(made.slot, 3);
    pool.Release(made);
    // The 9 is dropped, because a reused instance is not injected again and keeps its 3.
    SlotCell& reused = pool.Get<SlotCell>(list, 9);
    EXPECT_EQ(&reused, &made);
    EXPECT_EQ(reused.slot, 3);
}

TEST_F(PoolTest, ShowTakesAViewAndShowsTheModel)
{
    // Gets a view under the given parent and passes the model to its Show method in one call.
    CardView& card = PoolExtensions::Show<CardView>(pools->GetPool(), std::string("Gala"), list);
    EXPECT_EQ(card.shown, "Gala");
    EXPECT_EQ(card.GetTransform().Parent(), list);
}

} // namespace
