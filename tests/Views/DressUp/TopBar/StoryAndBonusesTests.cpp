// Undo and redo over the game's own dress-up frames (tappable while there is a frame to go to,
// gone in the tutorial), the bonus sliders of the current look, the bonuses dialog's slide, and
// the item information presenter.

#include "DressUp/Filters/FiltersViewTestSupport.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Presenters/DressUp/Info/InfoDialogPresenter.h"
#include "Services/DressUp/BonusService.h"
#include "Services/DressUp/DressUpService.h"
#include "Services/DressUp/DressUpTestSupport.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Fakes/CallLog.h"
#include "Views/DressUp/ClothesPanel/BonusesTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel::BonusesPanel;
using Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel::BonusesTemplates;
using Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses::BonusesDialog;
using Clothes = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;

// Makes a piece of clothing for one look. The tests give each piece its own subcategory, and
// pieces 1 and 2 then stay on together.
std::shared_ptr<const Clothes> Piece(int id, int subCategory, int price = 100)
{
    auto item = std::make_shared<Clothes>();
    item->Id = id;
    item->SubCategoryId = subCategory;
    item->Price = price;
    return item;
}

// Runs the views over the real dress-up, notifier and bonus services, with fakes only for what
// those services load from or save to. A test therefore acts by wearing pieces and reads the
// result off the view or the current look.
class StoryAndBonusesTest : public ViewTests::FiltersViewTest
{
protected:
    StoryAndBonusesTest()
    {
        // The members declared below are already built when this body runs, so the container and
        // the tests share the same objects.
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IBonusService>().FromInstance(bonuses);
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(BonusesTemplates::Dialog())};
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        // The installer needs both its prefab map and its canvas before Install. The dialogs
        // system is resolved only once the container has started.
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        // Gives the history its first frame, an empty look, so undo has nothing to go back to
        // until a piece is worn.
        dressUp->PrepareNewLook(std::make_shared<Network::Data::Look>());
    }
    // Runs before the members and the base fixture are destroyed, so dialogs are cleared while the
    // services they use still exist.
    ~StoryAndBonusesTest() override { dialogs->ClearAll(); }

    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;

    // Must stay declared before dressUp, whose initialiser passes it on; members are built in the
    // order of declaration.
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Drapo::DressUpServices::DressUpService> dressUp = std::make_shared<Drapo::DressUpServices::DressUpService>(
        notifier, std::make_shared<DressUpTests::FakeUserClothes>(), std::make_shared<DressUpTests::FakeUserStickers>(),
        std::make_shared<DressUpTests::FakeUserTattoos>(), std::make_shared<DressUpTests::FakeCatalogue>(),
        std::make_shared<DressUpTests::FakeProfiles>(), std::make_shared<DressUpTests::RecordingSaveLooks>(),
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>(), tutorial);
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::BonusService> bonuses =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::BonusService>(clothes);
};

TEST_F(StoryAndBonusesTest, UndoAndRedoAreTappableWhileThereIsAFrameToGoTo)
{
    auto& story = Make(BonusesTemplates::Story());
    Step();
    // Reads both buttons afresh at each call, as the pair (undo, redo).
    const auto buttons = [&] { return std::pair{story.prev->Interactable(), story.next->Interactable()}; };
    EXPECT_EQ(buttons(), std::pair(false, false)) << "a first look";
    EXPECT_TRUE(story.prev->GetGameObject().ActiveSelf()) << "still shown";

    dressUp->Wear(Piece(1, 31));
    // The history now holds three frames: empty, {1} and {1, 2}. The current one is the last, so
    // only undo is tappable.
    dressUp->Wear(Piece(2, 32));
    EXPECT_EQ(buttons(), std::pair(true, false));
    story.prev->OnClick().Invoke();
    EXPECT_EQ(buttons(), std::pair(true, true));
    // One step back from {1, 2} lands on {1}, with a frame on either side.
    EXPECT_EQ(dressUp->CurrentLook()->GetIds(), std::vector<int>{1});
    story.prev->OnClick().Invoke();
    EXPECT_EQ(buttons(), std::pair(false, true));
    // Calls the handler directly while the button is not tappable, to show that the handler itself
    // also stops at the first frame.
    story.OnPrevClick();
    EXPECT_TRUE(dressUp->CurrentLook()->GetIds().empty()) << "undo on the first frame changes nothing";
    story.next->OnClick().Invoke();
    story.next->OnClick().Invoke();
    EXPECT_EQ(buttons(), std::pair(true, false));
    // The same check at the other end: the current frame is already {1, 2}, the last one.
    story.OnNextClick();
    EXPECT_EQ(dressUp->CurrentLook()->GetIds(), (std::vector<int>{1, 2})) << "redo on the last frame changes nothing";

    Object::DestroyImmediate(&story.GetGameObject());
    // Changes the look once more after the view is gone; a subscription left behind would be
    // called here on a destroyed view.
    dressUp->Wear(Piece(3, 33));
}

TEST_F(StoryAndBonusesTest, InTheTutorialUndoAndRedoAreGoneForTheVisit)
{
    // Set before the view is made, because the view decides when it starts whether to bind the
    // buttons or remove them.
    tutorial->available = true;
    auto& story = Make(BonusesTemplates::Story());
    Step();
    EXPECT_FALSE(story.prev->GetGameObject().ActiveSelf());
    EXPECT_FALSE(story.next->GetGameObject().ActiveSelf());
    dressUp->Wear(Piece(1, 31));
    // Invoking the event does not depend on the button being visible, so an unchanged look proves
    // that no handler is attached. There is a frame to go back to, so a bound handler would have
    // emptied the look.
    story.prev->OnClick().Invoke();
    EXPECT_EQ(dressUp->CurrentLook()->GetIds(), std::vector<int>{1}) << "the buttons are unbound";
    Object::DestroyImmediate(&story.GetGameObject()); // the second teardown finds nothing left
}

TEST_F(StoryAndBonusesTest, TheSlidersTweenToTheCurrentLooksBonusesInHalfASecond)
{
    auto& panel = Make(BonusesTemplates::Panel());
    Step();
    Slider& season = *panel.bonusesSliders[0];
    Slider& unworn = *panel.bonusesSliders[1];
    // 60 frames of 10 ms are 0.6 s, longer than the 0.5 s tween, so the values have settled before
    // they are read.
    loop.Frames(60, 10);
    EXPECT_FLOAT_EQ(season.MaxValue(), 0.4f);
    EXPECT_FLOAT_EQ(unworn.MaxValue(), 0.6f);
    EXPECT_FLOAT_EQ(season.Value(), 0.0f) << "no clothes, no season bonus";

    dressUp->Wear(Piece(1, 31));
    // 250 ms into the tween the value must lie strictly between its ends; a slider that jumped
    // would already stand at 0.4.
    loop.Frames(25, 10);
    EXPECT_GT(season.Value(), 0.0f);
    EXPECT_LT(season.Value(), 0.4f) << "half-way through its 0.5 s";
    // Another 300 ms makes 550 ms in all, past the tween's end.
    loop.Frames(30, 10);
    EXPECT_FLOAT_EQ(season.Value(), 0.4f);
    // The expected value comes from the service, whose list is in the same order as the sliders:
    // index 1 is the second bonus.
    EXPECT_FLOAT_EQ(unworn.Value(), static_cast<float>(bonuses->GetBonusesFor(*dressUp->CurrentLook())[1].Value));
}

TEST_F(StoryAndBonusesTest, TheBonusButtonSlidesTheDialogInWithItsFadeAndItsCloseSlidesItAway)
{
    auto& panel = Make(BonusesTemplates::Panel());
    Step();
    // The bonus button is a separate component on the panel's own object, so it is fetched from
    // there.
    panel.GetGameObject().GetComponent<Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel::BonusButton>()
        ->bonusButton->OnClick().Invoke();
    loop.Frames(60, 10);
    auto fetched = dialogs->Get<BonusesDialog>();
    // Get hands back a pending result, so frames are run until it completes; reading Result
    // earlier would have no dialog to give.
    ASSERT_TRUE(loop.RunUntil([&] { return fetched.IsCompleted(); }, 10));
    BonusesDialog& dialog = *fetched.Result();
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_TRUE(dialog.fade->ActiveSelf());
    auto& rect = static_cast<RectTransform&>(dialog.GetTransform());
    // The closed dialog rests at y = 0 and the open one at 900, so hiding it has to bring it back
    // to 0.
    EXPECT_NEAR(rect.AnchoredPosition().y, 900.0f, 0.5f) << "slid up by its height";

    dialog.Hide();
    // The fade goes at once on Hide, while the dialog itself still needs frames to slide down.
    EXPECT_FALSE(dialog.fade->ActiveSelf());
    loop.Frames(60, 10);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_FALSE(dialog.IsShowing());
}

// Stands in for the dialog by noting what the presenter calls on it, with the arguments written
// into the text, as in "ShowBuyBlock(true)".
class FakeInfoDialog final : public Drapo::PresentationLayer::Presenters::DressUp::Info::IInfoDialog
{
public:
    // Returns the fixture's own object by reference, so a test sets the item by writing to `model`
    // before the presenter starts.
    const Clothes& Model() const override { return model; }
    void ShowBuyBlock(bool itemOwned) override { calls.Record("ShowBuyBlock", itemOwned); }
    void Hide() override { calls.Record("Hide"); }
    void UpdateItemCost(const Clothes& shown) override { calls.Record("UpdateItemCost", shown.Id); }

    Clothes model;
    Support::Fakes::CallLog calls;
};

TEST_F(StoryAndBonusesTest, TheInformationPresenterFollowsItsOwnItemAlone)
{
    FakeInfoDialog view;
    view.model.Id = 7;
    // The presenter takes a plain pointer to the view; the view is declared first and so is
    // destroyed after it.
    Drapo::PresentationLayer::Presenters::DressUp::Info::InfoDialogPresenter presenter(&view, clothes, notifier);
    presenter.OnStart();
    // The start alone fills the dialog, ownership first and then the cost. Nothing is owned yet,
    // hence false.
    EXPECT_EQ(view.calls.All(), (std::vector<std::string>{"ShowBuyBlock(false)", "UpdateItemCost(7)"}));
    view.calls.Clear();
    notifier->ForceUpdateItem(8);
    EXPECT_TRUE(view.calls.All().empty()) << "another item";
    // Ownership changes before the notice, since the presenter asks for it again when item 7 is
    // announced.
    clothes->owned.insert(7);
    notifier->ForceUpdateItem(7);
    EXPECT_EQ(view.calls.All(), (std::vector<std::string>{"ShowBuyBlock(true)", "UpdateItemCost(7)"}));
    presenter.End();
    notifier->ForceUpdateItem(7);
    // The two calls are those from before End; the log was not cleared, so a third would show a
    // live subscription.
    EXPECT_EQ(view.calls.All().size(), 2u) << "unsubscribed at its end";
}

} // namespace
