// The model on the dress-up screen: its presenter draws the edited look when it starts and on
// every change, and reports each look's end to the dress-up service; the body follows the skin
// tone at once.

#include "DressUp/Clothes/ModelTestSupport.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Views/DressUp/Clothes/SkinTone.h"

#include <gtest/gtest.h>

namespace
{

using namespace ModelTests;

// Makes a body sprite of one flat colour, so that a single colour identifies which body is shown.
// The 16 colours fill the 4 by 4 texture exactly, and the sprite covers all of it with its pivot
// in the centre.
std::shared_ptr<const Platform::Engine::Sprite> BodyPicture(Color32 colour)
{
    auto texture = std::make_shared<Platform::Engine::Texture2D>(4, 4);
    texture->SetPixels32(std::vector<Color32>(16, colour));
    return std::make_shared<const Platform::Engine::Sprite>(
        Platform::Engine::Sprite::Create(texture, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f}));
}

// Fixture that records how each look ended, in order: true when its images were updated, false
// when the update was aborted. The length of that list is also what the tests wait on.
class DressupGirlViewTest : public ModelTest
{
protected:
    // Only Fair and Dark get a body picture, which leaves the other tones as the case without one.
    // The edited look is set here because the view draws it as soon as it starts.
    DressupGirlViewTest()
    {
        skins->SkinDictionary = {{Tone::Fair, BodyPicture(FairBody)}, {Tone::Dark, BodyPicture(DarkBody)}};
        AddSubCategory(31, 30);
        top = AddClothes(1001, 31, DressupFlags::HasFullFrontImage);
        dressUp->look = Wear({top});
        dressUp->lookImagesUpdated.AsObservable()
            .Subscribe([this](const LookPtr&) { completions.push_back(true); })
            .LivesAsLongAsItsSource();
        dressUp->lookImagesUpdateAborted.AsObservable()
            .Subscribe([this](const LookPtr&) { completions.push_back(false); })
            .LivesAsLongAsItsSource();
    }

    // One frame is enough for the view to start, but not necessarily for its first look to finish.
    // Tests therefore wait for the first completion before they change anything.
    DressupGirlView& Start()
    {
        auto& view = Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(
            ModelTemplates::DressupGirl(), nullptr);
        Step();
        return view;
    }

    // Reads the body from the skin tone component on the view's own object, which must be there
    // since the pointer is not checked. The result is empty when the renderer shows nothing.
    std::optional<Color32> Body(const DressupGirlView& view) const
    {
        return Shows(view.GetGameObject().GetComponent<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::SkinTone>()->girl);
    }

    static constexpr Color32 FairBody{241, 204, 178, 255};
    static constexpr Color32 DarkBody{141, 90, 58, 255};
    std::shared_ptr<const ShortClothesModel> top;
    std::vector<bool> completions;
};

TEST_F(DressupGirlViewTest, TheCurrentLookIsDrawnOnceAtStartAndReported)
{
    auto& view = Start();
    // The wait has a limit, so a look that is never reported fails the assertion instead of
    // blocking the run.
    ASSERT_TRUE(loop.RunUntil([&] { return !completions.empty(); }, 10));
    EXPECT_EQ(completions, std::vector<bool>{true});
    // The first-load flag is raised and then lowered, once each. The exact list also catches a
    // flag that is left on or set again.
    EXPECT_EQ(dressUp->calls.Of("SetIsFirstLoad"),
              (std::vector<std::string>{"SetIsFirstLoad(true)", "SetIsFirstLoad(false)"}));
    EXPECT_TRUE(view.girlView->girlObject->ActiveSelf());
    EXPECT_EQ(Body(view), FairBody);

    // Every change of the look is drawn and reported again.
    dressUp->look = Wear({});
    dressUp->lookModelsUpdated.OnNext(dressUp->look);
    ASSERT_TRUE(loop.RunUntil([&] { return completions.size() == 2; }, 10));
    EXPECT_EQ(completions.back(), true);
    EXPECT_TRUE(view.girlView->ActiveCategoryItems().empty());
}

TEST_F(DressupGirlViewTest, TwoQuickChangesReportFalseForTheSupersededOneThenTrue)
{
    auto& view = Start();
    ASSERT_TRUE(loop.RunUntil([&] { return completions.size() == 1; }, 10));
    const auto other = AddClothes(1002, 31, DressupFlags::HasFullFrontImage);
    // This picture is never released, so the first change cannot finish by itself. Its false can
    // only come from the second change taking its place.
    pictures->Hold(ClothesUrl(1002, DressupImageType::FullFront));
    // The look to draw travels in the event: the service's own look still holds the first top and
    // is not touched here.
    dressUp->lookModelsUpdated.OnNext(Wear({other}));
    dressUp->lookModelsUpdated.OnNext(Wear({}));
    ASSERT_TRUE(loop.RunUntil([&] { return completions.size() == 3; }, 10));
    // The first true belongs to the look drawn at the start, the false to the change that was
    // overtaken, the last true to the empty look.
    EXPECT_EQ(completions, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(dressUp->calls.Count("InvokeLookLoadCompletion"), 3);
    EXPECT_TRUE(view.girlView->ActiveCategoryItems().empty());
}

TEST_F(DressupGirlViewTest, ANewSkinToneSwapsTheBodyAtOnceAndTheMakeUpWithTheNextLook)
{
    auto& view = Start();
    ASSERT_TRUE(loop.RunUntil([&] { return completions.size() == 1; }, 10));
    auto& makeUp = view.girlView->makeUp;
    EXPECT_EQ(Shows(makeUp->fullFront), ColourOf("makeup/301_fullfront_1.png"));

    // The notifier carries only a tone, and only the body listens to it at once. Make-up is a
    // picture of the look, so it changes from file 1 to file 4 only when a look with the dark tone
    // is drawn.
    notifier->ForceUpdateSkinTone(static_cast<int>(Tone::Dark));
    EXPECT_EQ(Body(view), DarkBody) << "at once";
    EXPECT_EQ(Shows(makeUp->fullFront), ColourOf("makeup/301_fullfront_1.png")) << "until the next look";

    auto dark = Wear({top});
    dark->SetSkinTone(std::make_shared<const SkinToneResponse>(SkinToneResponse{Tone::Dark, "Foncé", 1, SkinToneType::Dark}));
    dressUp->lookModelsUpdated.OnNext(dark);
    ASSERT_TRUE(loop.RunUntil([&] { return completions.size() == 2; }, 10));
    EXPECT_EQ(Shows(makeUp->fullFront), ColourOf("makeup/301_fullfront_4.png"));

    // A tone without a body picture leaves the body as it is.
    notifier->ForceUpdateSkinTone(static_cast<int>(Tone::Ebony));
    EXPECT_EQ(Body(view), DarkBody);
}

TEST_F(DressupGirlViewTest, ALookTheModelCannotDrawIsLoggedAndReportsNothing)
{
    Start();
    ASSERT_TRUE(loop.RunUntil([&] { return completions.size() == 1; }, 10));
    expectedErrors = {"Failed to update look in dress-up girl view", "The look has no hair."};
    auto bald = Wear({top});
    bald->SetHair(nullptr);
    dressUp->lookModelsUpdated.OnNext(bald);
    // No completion will come for this look, so there is nothing to wait on. A fixed number of
    // frames gives the error, or a wrong report, time to appear.
    Frames(3);
    int failures = 0;
    // Each comparison adds 0 or 1. Both the type and the whole text must match, so the separate
    // message about the missing hair is not counted.
    for (const auto& line : logs.Lines())
        failures += line.type == Platform::LogType::Error && line.text == "Failed to update look in dress-up girl view";
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completions.size(), 1u);
    // The one call counted is from the look drawn at the start; the look without hair adds none.
    EXPECT_EQ(dressUp->calls.Count("InvokeLookLoadCompletion"), 1);

    // The next change is drawn and reported as before.
    dressUp->lookModelsUpdated.OnNext(Wear({}));
    ASSERT_TRUE(loop.RunUntil([&] { return completions.size() == 2; }, 10));
    EXPECT_TRUE(completions.back());
}

} // namespace
