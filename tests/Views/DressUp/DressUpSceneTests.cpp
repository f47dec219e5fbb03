// The dress-up scene as the engine loads it: the screen's frame and the dressed model under their
// two roots, drawing the edited look; the voting scene hides both while it is open, and no other
// scene touches them.

#include "DressUp/Cards/CardTestSupport.h"
#include "DressUp/Clothes/ModelTestSupport.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "DressUp/TopBar/TopBarServices.h"
#include "DressUp/DeadlineTimerServices.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/DressUpScene.h"
#include "Views/DressUp/DressUpSceneContentHolderView.h"
#include "Views/DressUp/DressUpSceneTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace ModelTests;
using namespace Platform::Engine;
using Drapo::PresentationLayer::Views::DressUp::DressUpScene;
using Drapo::PresentationLayer::Views::DressUp::DressUpSceneContentHolderView;
using Drapo::PresentationLayer::Views::DressUp::DressUpSceneTemplates;

// The first object named `name` under `root` (depth first), or null.
Transform* Find(Transform& root, std::string_view name)
{
    // Checks a child, then that child's whole subtree, before its next sibling. With two objects
    // of the same name, one deep under the first child wins over one that is the second child
    // itself. The root's own name is not tested.
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
    {
        Transform& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name)
            return &child;
        if (auto* found = Find(child, name))
            return found;
    }
    return nullptr;
}

// Unlike a fixture that loads in its constructor, this one only prepares the services and
// registers the scenes. Each test calls Load itself, so it can still change what the scene reads
// while loading, such as the selected challenge.
class DressUpSceneTest : public ModelTest
{
protected:
    DressUpSceneTest()
    {
        cards.Bind(container, dressUp, false);
        panel.Bind(container);
        topBar.Bind(container);
        // The subcategory comes before the item that refers to it, and the look before any load,
        // since the model draws the look it finds.
        AddSubCategory(31, 30);
        dressUp->look = Wear({AddClothes(1001, 31, DressupFlags::HasFullFrontImage)});
        deadline.BindInto(container);
        loop.Scenes().SetRootContainer(&container);
        loop.Scenes().RegisterScene(DressUpScene::SceneName, DressUpScene::Setup());
        // Empty scenes are enough here: what the tests examine is how the screen responds to the
        // name of the scene being opened or closed.
        for (const char* other : {"Voting", "Profile"})
            loop.Scenes().RegisterScene(other, {});
    }
    // A test that stopped at a failed assertion can leave scenes open, so each one is checked and
    // unloaded here before the root container is withdrawn and the card services end.
    ~DressUpSceneTest() override
    {
        // The scenes' containers are children of the fixture's, which goes first.
        for (const char* name : {DressUpScene::SceneName, "Voting", "Profile"})
            if (loop.Scenes().IsLoaded(name))
            {
                auto unloaded = loop.Scenes().UnloadSceneAsync(name);
                loop.RunUntil([&] { return unloaded.IsCompleted(); }, 10);
            }
        loop.Scenes().SetRootContainer(nullptr);
        cards.End();
    }

    CardTests::CardServices cards;
    PanelTests::PanelServices panel;
    DressUpTests::TopBarServices topBar;

    // Runs the loop until loading completes, then asks for the result so that a failure is not
    // passed over. A failed ASSERT returns from this helper only; the calling test goes on to its
    // next line.
    void Load(const char* name)
    {
        auto loading = loop.Scenes().LoadSceneAsync(name);
        ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
        loading.Result();
    }
    void Unload(const char* name)
    {
        auto unloading = loop.Scenes().UnloadSceneAsync(name);
        ASSERT_TRUE(loop.RunUntil([&] { return unloading.IsCompleted(); }, 10));
        unloading.Result();
    }
    // Valid only while the dress-up scene is loaded, since it looks the root up by name and uses
    // it directly. It searches anew on each call, so no reference is kept across an unload.
    DressUpSceneContentHolderView& Holder()
    {
        auto* holder = GameObject::Find("DressUp")->GetComponent<DressUpSceneContentHolderView>();
        EXPECT_NE(holder, nullptr);
        return *holder;
    }
    // What the screen shows of its two roots: "canvas+girl", "canvas", "girl" or "".
    std::string Shown()
    {
        // Reads each root's own active flag. With the canvas off and the girl on, the text is
        // "girl" without the plus sign, because the sign is added only after a first part.
        auto& holder = Holder();
        std::string shown;
        if (holder.canvas->ActiveSelf())
            shown += "canvas";
        if (holder.girl->ActiveSelf())
            shown += shown.empty() ? "girl" : "+girl";
        return shown;
    }

    // Declared last and so destroyed first among these members. Its destructor disposes the time
    // convertor, by which time the fixture's destructor has already unloaded the scenes.
    DressUpTests::DeadlineTimerServices deadline;
};

TEST_F(DressUpSceneTest, TheSceneStandsWithItsFrameAndTheModelDrawingTheEditedLook)
{
    Load(DressUpScene::SceneName);
    Step();

    auto& holder = Holder();
    // Both roots are checked with ASSERT because the lines below dereference them.
    ASSERT_TRUE(holder.canvas.IsAlive());
    ASSERT_TRUE(holder.girl.IsAlive());
    for (const char* place : {"TopBar", "Panels", "BottomBar", "ClothesPanelPlace", "CategoryBarPlace",
                              "CheckerPlace", "CurrencyBarPlace", "WearingListPlace"})
        EXPECT_NE(Find(holder.canvas->GetTransform(), place), nullptr) << place;
    auto* model = holder.girl->GetComponentInChildren<DressupGirlView>();
    ASSERT_NE(model, nullptr) << "the model stands under the girl's root";
    EXPECT_EQ(holder.girl->Layer(), Platform::Engine::LayerMask::NameToLayer("Girl"));
    // The count covers loading and one step together, so drawing the same look twice would fail as
    // well.
    EXPECT_EQ(dressUp->calls.Count("InvokeLookLoadCompletion"), 1) << "the edited look was drawn and reported";
    EXPECT_EQ(Shown(), "canvas+girl");
}

TEST_F(DressUpSceneTest, TheSelectedChallengesBackgroundStandsBehindTheModelOnItsOwnLayer)
{
    // Id 7 put into this format gives "bg/7.png", the picture added on the next line. The format,
    // the picture and the selection are all in place before Load, so the background is there when
    // the scene starts.
    Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeBackgroundImageFormat(std::string("bg/{0}.png"));
    pictures->Add("bg/7.png", 8, 8, {10, 200, 30, 255});
    auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
    challenge->Id = 7;
    deadline.selected->SetSelectedChallenge(challenge);
    Load(DressUpScene::SceneName);
    Step();

    auto* background = Find(Holder().girl->GetTransform(), "BG");
    ASSERT_NE(background, nullptr) << "under the girl's root";
    EXPECT_EQ(background->GetGameObject().Layer(), Platform::Engine::LayerMask::NameToLayer("BG"));
    auto* renderer = background->GetGameObject().GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->Sprite().has_value()) << "the challenge's background is loaded";
    // The picture is one flat colour with green 200, so a single pixel shows that this picture,
    // and not some other sprite, reached the renderer.
    EXPECT_EQ(renderer->Sprite()->Texture()->GetPixel(0, 0).g, 200);
    // Being behind means a strictly lower sorting order than each other sprite under the girl's
    // root; an equal order would fail, as it leaves open which one is drawn on top.
    for (auto* piece : Holder().girl->GetComponentsInChildren<SpriteRenderer>())
        if (piece != renderer)
            EXPECT_GT(piece->SortingOrder(), renderer->SortingOrder()) << piece->GetGameObject().Name();
}

// Profile goes first as the control: the same opening and closing must leave both roots on, so the
// change seen with Voting comes from that scene and not from scene loading in general.
TEST_F(DressUpSceneTest, TheVotingSceneHidesTheScreenWhileItIsOpenAndOtherScenesChangeNothing)
{
    Load(DressUpScene::SceneName);
    Step();

    Load("Profile");
    EXPECT_EQ(Shown(), "canvas+girl");
    Unload("Profile");
    EXPECT_EQ(Shown(), "canvas+girl");

    Load("Voting");
    EXPECT_EQ(Shown(), "");
    Unload("Voting");
    EXPECT_EQ(Shown(), "canvas+girl");

    // Gone with its scene: a later voting scene finds nobody listening.
    Unload(DressUpScene::SceneName);
    // There is no screen left to examine, so the check is that both calls complete without
    // anything reaching for the destroyed roots.
    Load("Voting");
    Unload("Voting");
}

} // namespace
