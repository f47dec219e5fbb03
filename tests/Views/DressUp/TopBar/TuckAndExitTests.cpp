// The top bar's tuck toggle (pressable only with a tuckable pair, its picture following the look)
// and its exit button (the challenge's name, hidden in the tutorial, back to the description).

#include "DressUp/TopBar/TopBarTestSupport.h"
#include "Platform/Engine/RichText.h"
#include "Views/DressUp/TopBar/TopBarTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::TopBarTemplates;

class TuckAndExitTest : public DressUpTests::TopBarTest
{
};

TEST_F(TuckAndExitTest, TheTuckToggleIsPressableOnlyWithATuckablePairAndItsPictureFollowsTheLook)
{
    dressUp->tuckAvailable = false;
    dressUp->look->SetTuckedClothesIds({});
    auto& view = Make(TopBarTemplates::Tuck());
    Step();
    EXPECT_FALSE(view.tuck->Interactable()) << "no tuckable pair";
    EXPECT_TRUE(view.tuck->GetGameObject().ActiveInHierarchy()) << "still shown";
    EXPECT_FALSE(view.ShowsTucked());

    // A drawn look with a tucked pair: pressable, the tucked picture.
    dressUp->tuckAvailable = true;
    auto tucked = std::make_shared<Network::Data::Look>(*dressUp->look);
    tucked->SetTuckedClothesIds({31});
    dressUp->look = tucked;
    dressUp->lookImagesUpdated.OnNext(tucked);
    EXPECT_TRUE(view.tuck->Interactable());
    EXPECT_TRUE(view.ShowsTucked());
    EXPECT_EQ(view.tuck->GetGameObject().GetComponent<Image>()->Sprite()->Texture(), view.tuckSprite->Texture());

    view.tuck->OnClick().Invoke();
    EXPECT_EQ(dressUp->calls.Of("SetTuckState"), std::vector<std::string>{"SetTuckState(false)"});
    dressUp->look = std::make_shared<Network::Data::Look>();
    dressUp->lookImagesUpdated.OnNext(dressUp->look);
    EXPECT_FALSE(view.ShowsTucked()) << "the next drawn look refreshes it";
    view.tuck->OnClick().Invoke();
    EXPECT_EQ(dressUp->calls.Of("SetTuckState").back(), "SetTuckState(true)");

    // Without a tuckable pair the picture still follows the look's state.
    dressUp->tuckAvailable = false;
    dressUp->lookImagesUpdated.OnNext(tucked);
    EXPECT_FALSE(view.tuck->Interactable());
    EXPECT_TRUE(view.ShowsTucked());

    Object::DestroyImmediate(&view.GetGameObject());
    dressUp->lookImagesUpdated.OnNext(dressUp->look);
}

TEST_F(TuckAndExitTest, TheExitBearsTheChallengesNameIsHiddenInTheTutorialAndGoesBackToTheDescription)
{
    Select(12, "Gala <night>");
    auto& exit = Make(TopBarTemplates::Exit());
    Step();
    EXPECT_EQ(exit.label->Text(), RichText::Escape("Gala <night>"));
    EXPECT_TRUE(exit.GetGameObject().ActiveSelf());
    exit.Button()->OnClick().Invoke();
    EXPECT_EQ(router->calls.All(), std::vector<std::string>{"ExitToDescription()"});
    Object::DestroyImmediate(&exit.GetGameObject());

    selected->SetSelectedChallenge(nullptr);
    tutorial->available = true;
    auto& hidden = Make(TopBarTemplates::Exit());
    Step();
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
    EXPECT_EQ(hidden.label->Text(), "") << "no challenge: no name";
}

} // namespace
