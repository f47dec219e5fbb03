// The dress-up screen's bottom bar and its hair and skin-tone lists in the whole game, in this
// process, against the local server, by taps: a player at level 4, just below level 5, sees the
// categories of levels 5 and 8 with their badges; buying a clothes item on its card raises her to
// level 5 and unlocks the level-5 buttons in place (the level-8 ones keep "8"), and the level-up
// dialog's rewards are collected; the hair entry, a
// style and another colour of it put that colour on the model (the frame shows it); another skin
// tone changes the body in the frame and the make-up's picture to the tone's variant.

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/User/IUserProfile.h"
#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "DressUpScript.h"
#include "Framework/Wallet/IWallet.h"
#include "PlayerLedger.h"
#include "ProbeSheet.h"
#include "ServerClock.h"
#include "Services/DressUp/Look.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/Common/Lock/LockView.h"
#include "Views/DressUp/Bottom/BottomSelectorView.h"
#include "Views/DressUp/Bottom/SelectorEntries.h"
#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/ClothesList/ClothesView.h"
#include "Views/DressUp/Hair/HairViews.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"
#include "Views/DressUp/Skin/SkinViews.h"
#include "Views/Levels/LevelUpDialog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace
{

using Drapo::DressUp::Views::Bottom::BottomSelectorItemView;
using Drapo::Shared::Models::Dressup::Bidirectional::HairModel;
using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse;
using Platform::DI::DiContainer;
namespace Bottom = Drapo::DressUp::Views::Bottom;
namespace Hair = Drapo::DressUp::Views::Clothes::Hair;
namespace Skin = Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Skin;
namespace Probe = DevServer::ProbeSheet;

// Hands out a plain reference while the resolved pointer is a temporary, so callers rely on the
// container to keep the service alive. The steps call it afresh and hold the reference no longer
// than one statement.
Drapo::DressUpServices::IDressUpService& DressUp(DiContainer& container)
{
    return *container.Resolve<Drapo::DressUpServices::IDressUpService>();
}

// A category button as the player sees it.
struct ButtonState
{
    // Not owned. The address is also used after the run, to tell whether the button seen after the
    // purchase is the one seen before it.
    BottomSelectorItemView* button = nullptr;
    bool badge = false;
    // Copied whether or not the badge is showing, so it means something only when `badge` is true.
    std::string level;
    bool takesTaps = false;
};

// Takes a snapshot of the bar, keyed by the category's id. The map is empty while the bar isn't
// there, and a button without its target or its lock view is left out, so a caller can judge by
// the size whether the bar is complete.
std::map<int, ButtonState> CategoryButtons()
{
    std::map<int, ButtonState> buttons;
    auto* bar = Support::InDressUp<Bottom::BottomSelectorView>();
    if (bar == nullptr)
        return buttons;
    for (auto* button : bar->GetGameObject().GetComponentsInChildren<BottomSelectorItemView>())
        if (button->Target() && button->lockView)
            buttons[button->Target()->Id] = {button, button->lockView->GetGameObject().ActiveSelf(),
                                             button->lockView->text ? button->lockView->text->Text() : "",
                                             button->button && button->button->IsInteractable()};
    return buttons;
}

// The frame's colour at a body pixel, as three numbers.
std::array<int, 3> Pixel(int x, int y)
{
    // With no sample at that point, each channel comes back as -1.
    const auto seen = Support::ModelProbe::At(x, y);
    return seen ? std::array<int, 3>{seen->r, seen->g, seen->b} : std::array<int, 3>{-1, -1, -1};
}

// Compares channel by channel, with a difference of 6 still accepted: 200 against 206 passes, 200
// against 207 fails, and one failing channel is enough to reject the pair.
bool Near(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 6)
            return false;
    return true;
}

// What the player saw.
struct Seen
{
    // The steps fill this in and the expectations read it after the run. The defaults are failing
    // values, so a step that was never reached shows up as a failed expectation rather than a
    // pass.
    int levelBefore = 0, levelAfter = 0;
    std::map<int, ButtonState> before, after;
    int boughtId = 0;
    bool bought = false;
    bool levelUpShown = false;
    int hairId = 0;
    bool hairDrawn = false;
    // Both start at -1, so the check that the tones differ fails if no tone was tapped.
    int toneBefore = -1, toneAfter = -1;
    bool bodyChanged = false;
    bool makeUpVariantDrawn = false;
};

// The face and the make-up at the probe sheet's points.
constexpr int FaceX = 64, FaceY = 52;
// These points are in the frame's pixels. They lie on one column, x = 64, with the fringe at 18,
// the make-up at 36 and the face at 52, so each reads a different part of the model.
constexpr int MakeUpX = 64, MakeUpY = 36;
constexpr int FringeX = 64, FringeY = 18;

// The script's steps depend on their order: each one checks what the tap before it brought about,
// and returns false as long as that isn't there yet. The expectations come after the run, on what
// the steps recorded.
TEST(BottomBarFlowTest, APurchaseRaisingTheLevelUnlocksItsCategoriesInPlaceAndTheHairAndSkinListsDressTheModel)
{
    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    Support::TempFolder folder;
    // The same folder goes to MakePlayer and later to the run, so the game starts as the player
    // whose closet value is set below.
    const auto data = folder.Path() / "client";
    const int profileId = Support::MakePlayer(server, data);
    ASSERT_NE(profileId, 0);
    // Level 4, one coin below level 5's closet value (800): any purchase crosses it.
    server.Server().Ledger().SetClosetValue(profileId, 799, *server.Server().Catalogue(), server.Server().Clock().UtcNow());

    // The three models declared after this carry a choice from the step that taps a card to the
    // steps that check it. Those later steps dereference them without a null check, which holds
    // because the tapping step succeeds only once its model is set.
    auto seen = std::make_shared<Seen>();
    std::shared_ptr<const ShortClothesModel> item;
    std::shared_ptr<const HairModel> hair;
    std::shared_ptr<const SkinToneResponse> tone;
    auto level = [](DiContainer& container)
    { return container.Resolve<Drapo::ApplicationLayer::UserServices::IUserProfile>()->Level(); };
    // The client's body pictures, one per tone.
    const auto bodies = Drapo::CompositionRoot::SkinToneContainerInstaller::GeneratedBodies();
    // A function rather than a stored pointer, because the list doesn't exist yet when the script
    // is built and each step has to look it up at its own time.
    auto clothesList = [] { return Support::InDressUp<Drapo::DressUp::Views::Clothes::ClothesView>(); };
    std::vector<Support::DressUpStep> script{
        {"SeeTheBadges",
         [&](DiContainer& container)
         {
             // Overwritten on each try, so what stays is the snapshot of the try that found all 16
             // buttons.
             seen->before = CategoryButtons();
             seen->levelBefore = level(container);
             return seen->before.size() == 16;
         }},
        {"OpenTheFirstCategory",
         [&](DiContainer&) { return Support::Tap(seen->before[1].button->button.Get()); }},
        {"WearAShopItem",
         [&](DiContainer& container)
         {
             const auto& owned = container.Resolve<Drapo::DressUpServices::IUserClothesService>()->Owned();
             auto* wallet = container.Resolve<Framework::Wallet::IWallet>().get();
             // The item must be one she doesn't own, or there would be nothing to buy, and its
             // price must be covered by the wallet in the item's own currency, or the purchase
             // couldn't go through. The result is null when no card fits or takes the tap, and the
             // step then fails.
             item = Support::TapFirstCard(clothesList(),
                                          [&](const ShortClothesModel& model) {
                                              return !owned.contains(model.Id) &&
                                                     model.Price <= wallet->GetAmountOf(model.Currency);
                                          });
             seen->boughtId = item ? item->Id : 0;
             return item != nullptr;
         }},
        {"BuyItOnItsCard",
         [&](DiContainer& container)
         {
             auto* list = clothesList();
             auto* card = list != nullptr ? Support::CardIn(*list, item->Id) : nullptr;
             // The tap of the step before has to have taken effect first: the item is worn, and
             // its card offers a buy button that can be pressed.
             if (card == nullptr || !DressUp(container).IsWearingNow(*item) || !card->buyButton ||
                 !card->buyButton->IsInteractable())
                 return false;
             // This invokes the click handlers directly, which is why the condition above checks
             // IsInteractable itself. The step returns true right after, so the purchase is made
             // once.
             card->buyButton->buyButton->OnClick().Invoke();
             return true;
         }},
        {"SeeTheUnlock",
         [&](DiContainer& container)
         {
             // Waits for both results of the purchase, the item in the closet and the raised
             // level, since either might be seen before the other.
             if (!container.Resolve<Drapo::DressUpServices::IUserClothesService>()->Owned().contains(item->Id) ||
                 level(container) < 5)
                 return false;
             seen->bought = true;
             seen->levelAfter = level(container);
             // Read once, in the same call that first finds level 5 and the item owned. The
             // buttons must have unlocked by then, as nothing here waits for them any longer.
             seen->after = CategoryButtons();
             return true;
         }},
        {"CollectTheLevelsRewards",
         [&](DiContainer&)
         {
             // The level-up dialog stands over the screen: Collect once it has slid in.
             auto* object = Platform::Engine::GameObject::Find("LevelUpDialog");
             auto* dialog = object != nullptr ? object->GetComponent<Drapo::PresentationLayer::Views::Levels::LevelUpDialog>() : nullptr;
             // The label has to read "5", so that a dialog still without its level, or one for
             // another level, isn't taken for this one.
             if (dialog == nullptr || !dialog->IsShowing() || !dialog->levelLabel || dialog->levelLabel->Text() != "5")
                 return false;
             seen->levelUpShown = true;
             return Support::Tap(dialog->collectButton.Get());
         },
         1.0},
        {"SeeTheDialogGone",
         [&](DiContainer&)
         {
             // Destroyed or merely switched off, both count as gone. The next step needs this,
             // because its tap goes to the screen the dialog was covering.
             auto* object = Platform::Engine::GameObject::Find("LevelUpDialog");
             return object == nullptr || !object->ActiveInHierarchy();
         }},
        {"OpenTheHairStyles",
         [&](DiContainer&)
         {
             auto* entry = Support::InDressUp<Bottom::HairSelectorItemView>();
             return entry != nullptr && Support::Tap(entry->button.Get());
         }},
        {"OpenTheWornStyle",
         [&](DiContainer& container)
         {
             // The worn style's fringe lies where the probe sheet reads it.
             auto* list = Support::InDressUp<Hair::HairGroupView>();
             const auto look = DressUp(container).CurrentLook();
             if (!Support::Shown(list) || !look || !look->Hair())
                 return false;
             // The cards of this list are found by the id of the style, not of the single hair.
             // Opening the worn style means the next step picks among colours of the same cut, so
             // the fringe stays under the probe point.
             auto* card = Support::CardIn(*list, look->Hair()->HairGroupId);
             return card != nullptr && Support::Tap(card->itemButton.Get());
         }},
        {"WearAnotherColour",
         [&](DiContainer& container)
         {
             // Skips the colour she already wears, since tapping that one could not show a change
             // in the frame.
             hair = Support::TapFirstCard(Support::InDressUp<Hair::HairColorsView>(),
                                          [&](const HairModel& model) { return !DressUp(container).IsWearingNow(model); });
             seen->hairId = hair ? hair->Id : 0;
             return hair != nullptr;
         }},
        {"SeeTheColour",
         [&](DiContainer& container)
         {
             const auto colour = Probe::HairColour(hair->Id);
             // The service must report the hair as worn and the frame must show its colour; the
             // first alone would not prove that the picture was drawn. The expected colour is
             // worked out from the hair's id.
             seen->hairDrawn = DressUp(container).IsWearingNow(*hair) &&
                               Near(Pixel(FringeX, FringeY), {colour.r, colour.g, colour.b});
             return seen->hairDrawn;
         }},
        {"OpenTheSkinTones",
         [&](DiContainer&)
         {
             auto* entry = Support::InDressUp<Bottom::SkinToneSelector>();
             return entry != nullptr && Support::Tap(entry->Button());
         }},
        {"WearAToneOfAnotherKind",
         [&](DiContainer& container)
         {
             auto* list = Support::InDressUp<Skin::SkinTonesView>();
             const auto look = DressUp(container).CurrentLook();
             if (!Support::Shown(list) || !list->Data() || !look || !look->SkinTone())
                 return false;
             const auto worn = look->SkinTone()->Type;
             for (const auto& model : *list->Data())
             {
                 // Tones are told apart by their type, not their id, because the make-up's
                 // expected colour depends on the type. Another tone of the worn type would leave
                 // nothing to see in the make-up step.
                 if (!model || model->Type == worn)
                     continue;
                 // The card is found by the tone's id, although the choice went by type. If this
                 // first fitting tone has no card yet or refuses the tap, the step fails instead
                 // of moving on to another tone.
                 auto* card = Support::CardIn(*list, static_cast<int>(model->Id));
                 if (card == nullptr || !Support::Tap(card->itemButton.Get()))
                     return false;
                 // Recorded only after the tap was taken, so the two steps below compare against a
                 // tone that was really chosen.
                 tone = model;
                 seen->toneBefore = static_cast<int>(worn);
                 seen->toneAfter = static_cast<int>(model->Type);
                 return true;
             }
             return false;
         }},
        {"SeeTheBody",
         [&](DiContainer&)
         {
             // The expected colour is read from the tone's own body picture, at (64, 160) in that
             // picture's pixels, and compared with the frame at the face point, (64, 52).
             const auto body = bodies->SkinDictionary.at(tone->Id)->Texture()->GetPixel(64, 160);
             seen->bodyChanged = Near(Pixel(FaceX, FaceY), {body.r, body.g, body.b});
             return seen->bodyChanged;
         }},
        {"SeeTheMakeUpVariant",
         [&](DiContainer& container)
         {
             const auto look = DressUp(container).CurrentLook();
             if (!look || !look->MakeUp())
                 return false;
             // The make-up's id comes from the current look, so the test needs no knowledge of
             // what the player wears. The tone's type recorded above selects the variant: same id,
             // another type, another expected colour.
             const auto colour = Probe::MakeUpColour(look->MakeUp()->Id, seen->toneAfter);
             seen->makeUpVariantDrawn = Near(Pixel(MakeUpX, MakeUpY), {colour.r, colour.g, colour.b});
             return seen->makeUpVariantDrawn;
         }},
    };
    // The steps hold references to this function's locals, which works because the call returns
    // only when the run is over.
    const auto run = Support::RunDressUp(server, 6000, data,
                                         [&](Support::DressUpScriptPlayer& player) { player.script = std::move(script); });
    EXPECT_EQ(run.run.exitCode, 0);
    const std::string& log = run.run.log;
    // Must stop the test here, since the progress is dereferenced below and in later messages.
    ASSERT_TRUE(run.progress);
    EXPECT_TRUE(run.progress->done) << "stopped at " << run.progress->stage << ": " << log;

    // Level 4: the bar shows the badges of the levels not reached.
    EXPECT_EQ(seen->levelBefore, 4);
    // Stops the test on a wrong count, because the map's operator[] would quietly add a missing
    // category as a button without a badge.
    ASSERT_EQ(seen->before.size(), 16u);
    struct Case
    {
        int category;
        bool badge;
        const char* level;
    };
    // Categories 1 and 10 are open at level 4, 12 and 14 wait for level 5, 15 and 16 for level 8.
    // For category 12 the row demands a badge, no taps and the text "5"; for category 1 it demands
    // no badge and that taps work, and leaves the text unchecked.
    for (const Case c : {Case{1, false, ""}, Case{10, false, ""}, Case{12, true, "5"}, Case{14, true, "5"},
                         Case{15, true, "8"}, Case{16, true, "8"}})
    {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(seen->before[c.category].badge, c.badge);
        EXPECT_EQ(seen->before[c.category].takesTaps, !c.badge);
        if (c.badge)
            EXPECT_EQ(seen->before[c.category].level, c.level);
    }

    // The purchase raised the level: the level-5 buttons unlocked in place, the level-8 ones not.
    ASSERT_TRUE(seen->bought) << "stopped at " << run.progress->stage;
    EXPECT_EQ(seen->levelAfter, 5);
    ASSERT_EQ(seen->after.size(), 16u);
    for (int category : {12, 13, 14})
    {
        SCOPED_TRACE(category);
        // Only the addresses are compared. The objects belonged to the finished run and must not
        // be dereferenced here.
        EXPECT_EQ(seen->after[category].button, seen->before[category].button) << "the same button";
        EXPECT_FALSE(seen->after[category].badge);
        EXPECT_TRUE(seen->after[category].takesTaps);
    }
    // Still locked at level 5, which shows that the purchase opened the categories of the reached
    // level and not simply all of them.
    EXPECT_TRUE(seen->after[15].badge);
    EXPECT_EQ(seen->after[15].level, "8");
    EXPECT_FALSE(seen->after[15].takesTaps);
    EXPECT_TRUE(seen->levelUpShown);

    EXPECT_NE(seen->hairId, 0) << "stopped at " << run.progress->stage;
    EXPECT_TRUE(seen->hairDrawn) << "the frame shows the new colour's fringe";
    EXPECT_NE(seen->toneAfter, seen->toneBefore);
    EXPECT_TRUE(seen->bodyChanged) << "the frame shows the new tone's body";
    EXPECT_TRUE(seen->makeUpVariantDrawn) << "the make-up's picture of the new tone";
    // Passing every step isn't enough: a single error line in the log fails the test, and the
    // whole log is then printed.
    EXPECT_TRUE(Support::LinesWith(log, " ERROR ").empty()) << log;
}

} // namespace
