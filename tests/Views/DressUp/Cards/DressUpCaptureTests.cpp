// The dress-up scene as a player sees it, headless at 450 x 974: the top bar, the model drawing
// the edited look, and under it a row of item cards in each of their situations.

#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "DressUp/Cards/CardTestSupport.h"
#include "DressUp/Clothes/ModelTestSupport.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "DressUp/TopBar/TopBarServices.h"
#include "DressUp/DeadlineTimerServices.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/SceneManager.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"
#include "Views/DressUp/DressUpScene.h"
#include "Views/Tutorial/Microonboarding/Microonboarding.h"

#include <gtest/gtest.h>

namespace
{

using namespace ModelTests;
using namespace CardTests;
using Drapo::ApplicationLayer::FlashSaleService::DiscountInfo;
using Drapo::PresentationLayer::Views::DressUp::DressUpScene;
using Drapo::Shared::Models::FlashSales::SaleType;

// The first object named `name` under `root` (depth first), or null.
Platform::Engine::Transform* Find(Platform::Engine::Transform& root, std::string_view name)
{
    // The root's own name is not compared. A child is compared before its subtree, but that whole
    // subtree is searched before the next sibling, so a deep match under the first child wins over
    // a direct second child of the same name.
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
    {
        Platform::Engine::Transform& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name)
            return &child;
        if (auto* found = Find(child, name))
            return found;
    }
    return nullptr;
}

// Puts the services of the cards, the panel, the top bar and the deadline timer into one container
// and registers the dress-up scene without loading it. Each test first prepares its look and
// fakes, then loads the scene, lets the tweens run out and compares a captured frame with a stored
// one.
class DressUpCaptureTest : public ModelTest
{
protected:
    DressUpCaptureTest()
    {
        // False keeps the cards' services from binding the dress-up service again; the fixture's
        // own dressUp serves the scene and the cards alike.
        services.Bind(container, dressUp, false);
        panel.Bind(container);
        topBar.Bind(container);
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Views::DressCode::DressCodeTemplates::Item());
        deadline.BindInto(container);
        // The clock is fixed so that a countdown draws the same digits in every run.
        services.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        skins->SkinDictionary = Drapo::CompositionRoot::SkinToneContainerInstaller::GeneratedBodies()->SkinDictionary;
        // The scene is seen through this camera, which is created here and tagged as the main one.
        // It stands at z = -10, in front of content around z = 0.
        auto& cameraObject = Platform::Engine::GameObject::Create("MainCamera");
        cameraObject.SetTag(Platform::Engine::Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Platform::Engine::Camera>();
        // The container has to be in place before a test loads the scene, since the scene's
        // objects get their services from it.
        loop.Scenes().SetRootContainer(&container);
        loop.Scenes().RegisterScene(DressUpScene::SceneName, DressUpScene::Setup());
    }
    // The order matters. The scene is unloaded while its services and container still exist, then
    // the container is detached, the dialogs are cleared, and the renderer goes before the base
    // class takes down the loop whose engine it uses.
    ~DressUpCaptureTest() override
    {
        // A test that stopped before loading its scene has nothing to unload.
        if (loop.Scenes().IsLoaded(DressUpScene::SceneName))
        {
            auto unloaded = loop.Scenes().UnloadSceneAsync(DressUpScene::SceneName);
            loop.RunUntil([&] { return unloaded.IsCompleted(); }, 10);
        }
        loop.Scenes().SetRootContainer(nullptr);
        services.End();
        renderer.reset();
    }

    // A catalogue item worn on the model (its picture in a colour of its own) and shown by a card
    // under its own name and price.
    std::shared_ptr<const ShortClothesModel> Worn(int id, int subCategory, int front, const char* name, int price)
    {
        AddSubCategory(subCategory, front);
        // The name, price and currency are set on a copy, so the item that AddClothes returned
        // keeps its own values. Id and subcategory are copied along, which lets the card recognise
        // the item in the look.
        auto worn = std::make_shared<ShortClothesModel>(*AddClothes(id, subCategory, DressupFlags::HasFullFrontImage));
        worn->Name = std::string(name);
        worn->Price = price;
        worn->Currency = Currency::Coin;
        return worn;
    }

    TestCard& Card(Platform::Engine::Transform& row, int column, int line, std::shared_ptr<const ShortClothesModel> item,
                   CardState state)
    {
        pictures->Add("icons/" + std::to_string(item->Id) + ".png", 24, 24,
                      {static_cast<uint8_t>(70 + 30 * column), static_cast<uint8_t>(120 + 60 * line), 200, 255});
        // Instantiating through the container gives the card the services bound in the fixture.
        auto& card = Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(TestCardTemplate(), &row);
        auto& rect = static_cast<Platform::Engine::RectTransform&>(card.GetTransform());
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetLocalScale({0.75f, 0.75f, 1.0f});
        rect.SetAnchoredPosition({22.5f + 367.5f * static_cast<float>(column), -450.0f * static_cast<float>(line)});
        // UpdateView reads both the state and the model, so the state is assigned and Show called
        // before it. The item is moved only here, after its id has served for the picture's path.
        card.state = state;
        card.Show(std::move(item));
        card.UpdateView();
        return card;
    }

    CardServices services;
    PanelTests::PanelServices panel;
    DressUpTests::TopBarServices topBar;
    DressUpTests::DeadlineTimerServices deadline;
    std::unique_ptr<Platform::Engine::FrameRenderer> renderer =
        std::make_unique<Platform::Engine::FrameRenderer>(loop.Engine());
};

TEST_F(DressUpCaptureTest, TheSceneWithTheModelAndCardsInEachSituation)
{
    // These three are in the look and so count as worn; the items made by CardTests::Item further
    // down are not.
    auto toBuy = Worn(1101, 31, 30, "Silk top", 1200);
    auto owned = Worn(1102, 32, 34, "Denim skirt", 350);
    auto dirty = Worn(1103, 33, 38, "Boots", 90);
    dressUp->look = Wear({toBuy, owned, dirty});
    auto loading = loop.Scenes().LoadSceneAsync(DressUpScene::SceneName);
    ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
    loading.Result();
    Step();

    auto* row = Find(Platform::Engine::GameObject::Find("DressUp")->GetTransform(), "ClothesPanelPlace");
    ASSERT_NE(row, nullptr);
    // The clothes panel stands aside for the test's cards.
    auto* clothesPanel = Find(*row, "ClothesPanel");
    ASSERT_NE(clothesPanel, nullptr);
    // The panel is only deactivated, so its place in the layout remains as the parent of the
    // test's cards.
    clothesPanel->GetGameObject().SetActive(false);
    // The sale ends 25 h 5 min 9 s (90,309 s) after the fixed clock, so the countdown has hours,
    // minutes and seconds to show and runs beyond one day.
    const auto end = services.timeSync->now + Platform::TimeSpan::FromSeconds(25 * 3600 + 5 * 60 + 9);
    // The discount is keyed by sale type and item id, so of the six cards only the one for 1106
    // finds it. It must be there before that card's UpdateView.
    services.sales->discounts[{SaleType::Clothes, 1106}] =
        std::make_shared<DiscountInfo>(DiscountInfo{800, Platform::DateTimeOffset(end)});
    // The upper line holds an item to buy, one worn but not owned, and one worn and owned; the
    // lower line a worn, owned and dirty one, one locked at level 12, and one on sale. The price
    // is shown when the item is not owned or is dirty, so the owned Denim skirt hides it while the
    // owned but dirty Boots show it.
    Card(*row, 0, 0, CardTests::Item(1104, "Linen dress", 2400), {});
    Card(*row, 1, 0, toBuy, {});
    Card(*row, 2, 0, owned, {.owned = true});
    Card(*row, 0, 1, dirty, {.owned = true, .dirty = true});
    Card(*row, 1, 1, CardTests::Item(1105, "Gold belt", 500), {.lockedAt = 12});
    Card(*row, 2, 1, CardTests::Item(1106, "Beret", 1000), {});
    Step(500); // past the buttons' width tweens

    auto frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    // The comparison leaves a little room, 8 for a channel and 40 for pixels, instead of asking
    // for an identical frame.
    EXPECT_TRUE(Support::MatchesGolden(*frame, "dress-up-scene-cards", {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

// The screen as the player dresses: a category's list in the clothes panel, the owned cards
// first (one of them worn on the model, one dirty), then the shop's, the first shop row bordered.
TEST_F(DressUpCaptureTest, TheSceneWithACategorysClothesList)
{
    auto worn = Worn(1101, 31, 30, "Silk top", 1200);
    dressUp->look = Wear({worn});
    // Item 1101 is both in the look and owned, so its card shows the worn and the owned state
    // together.
    panel.clothes->owned.insert(1101);
    auto loading = loop.Scenes().LoadSceneAsync(DressUpScene::SceneName);
    ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
    loading.Result();
    Step();

    // The order counts: the two owned items, 1101 and 1102, come first, and the 2 passed to
    // Publish below matches them. Adding an owned item means changing both.
    std::vector<std::shared_ptr<const ShortClothesModel>> shown{
        worn, CardTests::Item(1102, "Denim top", 350), CardTests::Item(1103, "Linen blouse", 2400),
        CardTests::Item(1104, "Wool sweater", 500), CardTests::Item(1105, "Lace top", 90)};
    panel.clothes->owned.insert(1102);
    panel.clothes->dirty.insert(1102);
    // Each icon gets its own colour, from red 60 and blue 230 for the first to red 200 and blue
    // 110 for the fifth. A seventh item would reach red 270, which wraps to 14 in a uint8_t.
    for (std::size_t i = 0; i < shown.size(); ++i)
        pictures->Add(Drapo::ApplicationLayer::API::UrlPathUtils::ClothesImageUrl(
                          shown[i]->Id, Drapo::Shared::Models::Dressup::Bidirectional::DressupImageType::Icon),
                      24, 24, {static_cast<uint8_t>(60 + 35 * i), 150, static_cast<uint8_t>(230 - 30 * i), 255});
    // The category is chosen before the items are published, and 31 is the subcategory that all
    // five items carry.
    panel.view->ChangeCategory(31);
    panel.items->Publish(std::make_shared<const std::vector<std::shared_ptr<const ShortClothesModel>>>(shown), 2);
    Step(500); // past the panel's and the buttons' tweens
    Step(100);

    auto frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Support::MatchesGolden(*frame, "dress-up-scene-clothes-list",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace

namespace
{

// The challenge "Garden party" asks for two skirts, a hat and a sticker, and 300 glam points; the
// look has the skirts and 120 points.
void DressCodeOfTheGardenParty(DressUpTests::TopBarServices& topBar, DressUpTests::DeadlineTimerServices& deadline,
                               Support::Fakes::FakeLocalization& texts)
{
    using Requirement = DressUpTests::TopBarServices::Requirement;
    // Builds one requirement from its id, its text and the number of pieces it asks for.
    const auto condition = [](int id, const char* text, int count)
    {
        Requirement made;
        made.RequirementId = id;
        made.Text = std::string(text);
        made.ExpectedCount = count;
        return made;
    };
    auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
    challenge->Id = 12;
    challenge->Name = std::string("Garden party");
    challenge->Requirements = std::vector<Requirement>{condition(1, "Two skirts", 2), condition(2, "A hat", 1),
                                                       condition(3, "A flower sticker", 1)};
    // The same requirements reach the scene by two ways, through the selected challenge and
    // through the dress-code fake, so both are filled from one list.
    deadline.selected->SetSelectedChallenge(challenge);
    topBar.dressCode->conditions = *challenge->Requirements;
    // Each counter is a pair of found and expected pieces, in the order of the requirements. The
    // found ones add up to 2, which readyCount repeats, and the expected ones to 2 + 1 + 1 = 4.
    topBar.dressCode->counters = {{2, 2, "Two skirts"}, {0, 1, "A hat"}, {0, 1, "A flower sticker"}};
    topBar.dressCode->readyCount = 2;
    topBar.glam->requirement = 300;
    // A share of the requirement, not points: 0.4 of 300 is 120, which is why fulfilled is false.
    topBar.glam->progress = 0.4f;
    topBar.glam->fulfilled = false;
    // Adds one entry to the English sheet and leaves the others in place.
    texts.sheet["En"]["UI/DresscodeProgress"] = "{0}/{1}";
}

// The top bar's checker half full, the hint popup a refused tap opens over the model, and the
// checker once the look can be submitted (ring shrunk, inner fill, caption in its colour).
TEST_F(DressUpCaptureTest, TheCheckerHalfFullItsHintAndSubmittable)
{
    dressUp->look = Wear({Worn(1101, 31, 30, "Silk top", 1200), Worn(1102, 32, 34, "Denim skirt", 350)});
    float progress = 0.5f;
    // The lambda holds progress by reference, so assigning the variable later changes what the
    // fake answers without installing a new handler.
    topBar.dressCode->onProgress = [&](const Network::Data::Look&, auto, int) { return progress; };
    // This replaces the whole English sheet, so it has to come before DressCodeOfTheGardenParty,
    // which adds the progress text to it. The other way round that text would be lost.
    panel.texts->sheet["En"] = {{"UI/IncompleteLookTitle", "Not quite ready"},
                          {"UI/IncompleteLookMessage", "Put on shoes, and a top with a bottom or a dress."}};
    DressCodeOfTheGardenParty(topBar, deadline, *panel.texts);
    auto loading = loop.Scenes().LoadSceneAsync(DressUpScene::SceneName);
    ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
    loading.Result();
    auto& root = Platform::Engine::GameObject::Find("DressUp")->GetTransform();
    auto* checker = Find(root, "Checker");
    ASSERT_NE(checker, nullptr);
    // Thirty frames of 16 ms, about half a second, let the opening animations settle before the
    // capture.
    Frames(30, 16);
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "checker-half-full",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));

    // The click is invoked on the button itself, so this part does not depend on where the checker
    // lies on the screen.
    checker->GetGameObject().GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
    Frames(40, 16);
    auto* popup = Find(root, "HintDressUpIssue");
    ASSERT_NE(popup, nullptr);
    // Finding the popup object does not show that it is open; the active flag of its first child
    // does.
    EXPECT_TRUE(popup->GetChild(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "checker-hint-popup",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));

    progress = 1.0f;
    // Changing progress notifies nobody. Publishing the look again makes the checker ask for its
    // progress anew, and 90 frames (1.44 s) leave time for the change to the submittable state.
    dressUp->lookImagesUpdated.OnNext(dressUp->look);
    Frames(90, 16);
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "checker-submittable",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

// The dress-code list in the clothes panel's place: the skirts' row ticked, the hat's and the
// sticker's not yet; the total reads 2/4 in the top bar.
TEST_F(DressUpCaptureTest, TheDressCodeList)
{
    dressUp->look = Wear({Worn(1101, 31, 30, "Skirt", 100), Worn(1102, 32, 34, "Skirt", 100)});
    DressCodeOfTheGardenParty(topBar, deadline, *panel.texts);
    auto loading = loop.Scenes().LoadSceneAsync(DressUpScene::SceneName);
    ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
    loading.Result();
    Frames(10, 16);
    // The scene opens on another view, so the list is switched to after loading and given 40
    // frames (0.64 s) to appear.
    panel.view->ChangeViewType(Drapo::ApplicationLayer::UserServices::ViewType::DressCode);
    Frames(40, 16);
    auto* list = Find(Platform::Engine::GameObject::Find("DressUp")->GetTransform(), "DressCodeList");
    ASSERT_NE(list, nullptr);
    // Checks the parents too, since the list could be active itself and still be hidden by an
    // inactive panel.
    EXPECT_TRUE(list->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "dress-code-list",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

// A new player's dress code during the tutorial: the overlay covers the screen around the first
// row with its hint; a tap inside the hole reaches the row (which opens its clothes and tells the
// server the step), one outside lands on the overlay and activates it.
TEST_F(DressUpCaptureTest, TheDressCodeOverlayInItsHintOverTheDressCodeList)
{
    // The tutorial's state is set before the scene loads, so that the overlay finds it when it
    // starts.
    panel.tutorial->available = true;
    panel.tutorial->everyStepCompleted = false;
    panel.tutorial->step = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps::TutorialChallengeSelect;
    dressUp->look = Wear({Worn(1101, 31, 30, "Skirt", 100), Worn(1102, 32, 34, "Skirt", 100)});
    DressCodeOfTheGardenParty(topBar, deadline, *panel.texts);
    auto loading = loop.Scenes().LoadSceneAsync(DressUpScene::SceneName);
    ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
    loading.Result();
    Frames(10, 16);
    panel.view->ChangeViewType(Drapo::ApplicationLayer::UserServices::ViewType::DressCode);
    Frames(40, 16);
    auto& root = Platform::Engine::GameObject::Find("DressUp")->GetTransform();
    auto* overlay = Find(root, "DressCodeOverlay");
    ASSERT_NE(overlay, nullptr);
    using Drapo::PresentationLayer::Views::Tutorial::Microonboarding::Microonboarding;
    using Drapo::PresentationLayer::Views::Tutorial::Microonboarding::MicroonboardingState;
    auto& guide = *overlay->GetGameObject().GetComponent<Microonboarding>();
    // The hint must have come up by itself: no tap has been made so far.
    EXPECT_EQ(guide.CurrentState(), MicroonboardingState::Hint);
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "dress-code-overlay-hint",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));

    auto* rows = Find(root, "Rows");
    ASSERT_NE(rows, nullptr);
    // Guards GetChild(0) below; with no rows the test stops here.
    ASSERT_GT(rows->ChildCount(), 0u);
    const auto& firstRow = static_cast<const Platform::Engine::RectTransform&>(rows->GetChild(0));
    // Outside the hole: on the overlay, which activates; the row is not reached.
    const auto corners = firstRow.GetWorldCorners();
    // Corners 0 and 2 are opposite ones. This point lies 10 units inside the row's side edge but
    // 60 above its top, so it misses the row.
    Tap({corners[2].x - 10.0f, corners[2].y + 60.0f});
    EXPECT_EQ(guide.CurrentState(), MicroonboardingState::Activated);
    // No step sent and no view switched shows that the overlay kept the tap from going through.
    EXPECT_EQ(panel.tutorial->calls.Count("SendCompleteStepToServer"), 0);
    EXPECT_TRUE(panel.view->switches.empty());
    // The midpoint of two opposite corners is the row's centre, inside the hole. The overlay is
    // already activated by now, so this also shows that the row can still be tapped in that state.
    Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    // Comparing the whole list demands exactly one call, so a tap handled twice would fail as
    // well.
    EXPECT_EQ(panel.tutorial->calls.Of("SendCompleteStepToServer"),
              std::vector<std::string>{"SendCompleteStepToServer(TutorialDressCodeSelect)"});
    EXPECT_EQ(panel.view->switches, std::vector<std::string>{"ChangeToClothesDressCode"});
}

} // namespace
