// The clothes panel: the animations of each view type (hide list, then show list), the label and
// the fetch of each category, the info buttons' full-look toggle, remove all, and the send
// button by the look's price.

#include "DressUp/Cards/CardTestSupport.h"
#include "Support/Fakes/FlashSale/FakeSaleService.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "DressUp/Filters/FiltersViewTestSupport.h"
#include "DressUp/TopBar/TopBarServices.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/Checkout/FakeCheckoutService.h"
#include "Support/Fakes/DressUp/FakeItems.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Views/DressUp/ClothesList/ClothesView.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelTemplates.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"
#include "Views/DressUp/Lists/SelectorListsTemplates.h"
#include "Views/DressUp/Sticker/StickerViews.h"
#include "Views/DressUp/Tattoos/TattooViews.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using Drapo::ApplicationLayer::Checkout::CheckoutResult;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::DressUp::Views::Clothes::RemoveAllButton;
using Drapo::DressUp::Views::Clothes::SubmitButton;
using Drapo::PresentationLayer::Views::DressUp::Animations::AnimationItems;
using Drapo::PresentationLayer::Views::DressUp::Animations::BaseAnimationComponent;
using Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel::ClothesPanelTemplates;
using Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel::ClothesPanelView;

// An animation that writes what it was asked to do into a shared journal.
class JournalAnimation final : public BaseAnimationComponent
{
public:
    // Borrowed from the test, which sets it right after AddComponent, as the component is created
    // without arguments. It has to be set before the first show or hide.
    std::vector<std::string>* journal = nullptr;
    void ShowExternal() override { journal->push_back("show " + GetGameObject().Name()); }
    void HideExternal() override { journal->push_back("hide " + GetGameObject().Name()); }
};

// Searches depth first, a parent before its children, and returns the first match, or null if
// there is none. Inactive objects are not passed over, which the tests need, since they look up
// lists and buttons that are hidden at the time.
template <typename T> T* FindIn(GameObject& root)
{
    if (auto* found = root.GetComponent<T>())
        return found;
    for (std::size_t i = 0; i < root.GetTransform().ChildCount(); ++i)
        if (auto* found = FindIn<T>(root.GetTransform().GetChild(i).GetGameObject()))
            return found;
    return nullptr;
}

// Builds the real panel over fakes that record their calls. A test drives it through dressUpView,
// by changing the view type or the category, or by tapping a button. It then reads the result from
// the active flags of the panel's objects, from the label or from the recorded calls. The
// container and dressUpView come from the base fixture.
class ClothesPanelTest : public ViewTests::FiltersViewTest
{
protected:
    using ViewTests::ViewTest::Step;

    ClothesPanelTest()
    {
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::ApplicationLayer::FlashSaleService::ISaleService>().FromInstance(sales);
        container.Bind<Drapo::DressUpServices::IItems>().FromInstance(items);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::Routing::ISubmitRouter>().FromInstance(submitRouter);
        container.Bind<Drapo::ApplicationLayer::Routing::ICheckoutRouter>().FromInstance(checkoutRouter);
        container.Bind<Drapo::ApplicationLayer::Checkout::ICheckoutService>().FromInstance(checkout);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        partnerServices.BindPartners(container);
        topBar.Bind(container);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Views::DressCode::DressCodeTemplates::Item());
        partnerServices.BindLists(container);
        container.Start();
        dressUp->wearClothes = true;
        // Puts category 5 into the catalogue with the default name Tops, from which the panel's
        // label key Clothes/Tops is made.
        Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel tops;
        tops.Id = 5;
        tops.DefaultName = std::string("Tops");
        DressUpFakes::FakeCatalogue::Put(catalogue->categories, tops);
        // Written straight to the field before a panel exists, so the panel finds the category
        // selection as its starting view type instead of hearing of it as a change.
        dressUpView->viewType = ViewType::CategorySelect;
    }

    // Kept out of the constructor so that a test can first put a sticker into the look or
    // conditions into the dress code, which the panel then meets when it starts. The scene holds
    // the panel; the reference is borrowed.
    ClothesPanelView& MakePanel()
    {
        RectTransform& place = ViewTests::MakeRect("ClothesPanelPlace", Root(), {1125.0f, 1000.0f});
        auto& panel = Instantiator(container).InstantiateTemplateForComponent(ClothesPanelTemplates::Panel(), &place);
        Step();
        return panel;
    }

    std::shared_ptr<Support::Fakes::FakeSaleService> sales = std::make_shared<Support::Fakes::FakeSaleService>();
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    std::shared_ptr<Support::Fakes::FakeItems> items = std::make_shared<Support::Fakes::FakeItems>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Support::Fakes::FakeSubmitRouter> submitRouter = std::make_shared<Support::Fakes::FakeSubmitRouter>();
    std::shared_ptr<Support::Fakes::FakeCheckoutRouter> checkoutRouter = std::make_shared<Support::Fakes::FakeCheckoutRouter>();
    std::shared_ptr<Support::Fakes::FakeCheckoutService> checkout = std::make_shared<Support::Fakes::FakeCheckoutService>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    PanelTests::PanelServices partnerServices;
    DressUpTests::TopBarServices topBar;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
};

TEST_F(ClothesPanelTest, EachViewTypeHidesItsHideListThenShowsItsShowList)
{
    auto& panel = MakePanel();
    std::vector<std::string> journal;
    // The object's name is what the journal records, so animation("Bar") later writes "hide Bar"
    // or "show Bar".
    auto animation = [&](const char* name) {
        auto& component = ViewTests::MakeRect(name, Root()).GetGameObject().AddComponent<JournalAnimation>();
        component.journal = &journal;
        return Ref<BaseAnimationComponent>(component);
    };
    const auto list = animation("List"), bar = animation("Bar"), look = animation("Look");
    // Replaces the panel's own table before the first view change, so that the journal animations
    // are what the panel runs. Submit is left out on purpose for the last check.
    panel.modes2 = {{ViewType::DressUp, AnimationItems{.show = {list}, .hide = {bar, look}}},
                    {ViewType::FullGirlLook, AnimationItems{.show = {look}, .hide = {list, bar}}}};

    dressUpView->ChangeViewType(ViewType::DressUp);
    // The hides come first and in the order of their list, although the entry names its show list
    // first.
    EXPECT_EQ(journal, (std::vector<std::string>{"hide Bar", "hide Look", "show List"}));
    journal.clear();
    dressUpView->ChangeViewType(ViewType::FullGirlLook);
    EXPECT_EQ(journal, (std::vector<std::string>{"hide List", "show Look"})) << "the bar was hidden already";
    journal.clear();
    dressUpView->ChangeViewType(ViewType::Submit);
    EXPECT_TRUE(journal.empty()) << "a view type without an entry changes nothing";
}

TEST_F(ClothesPanelTest, TheCurrentViewTypeIsAppliedAtStartAndTheListFollowsDressing)
{
    auto& panel = MakePanel();
    auto* list = FindIn<Drapo::DressUp::Views::Clothes::ClothesView>(panel.GetGameObject());
    ASSERT_NE(list, nullptr);
    // Hiding takes time, so the test waits before it expects the list to be gone. Showing switches
    // the object on at once, which is why no Step follows the category change below.
    Step(500);
    EXPECT_FALSE(list->GetGameObject().ActiveSelf()) << "the category selection hides the list";
    dressUpView->ChangeCategory(5);
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
}

TEST_F(ClothesPanelTest, TheSelectorStickerAndTattooListsShowInTheirOwnViewTypeOnly)
{
    auto& panel = MakePanel();
    GameObject& root = panel.GetGameObject();
    struct Shown
    {
        GameObject* list;
        ViewType view;
    };
    const Shown lists[] = {
        {&FindIn<Drapo::DressUp::Views::Clothes::ClothesView>(root)->GetGameObject(), ViewType::DressUp},
        {&FindIn<Drapo::DressUp::Views::Clothes::Hair::HairGroupView>(root)->GetGameObject(), ViewType::HairGroup},
        {&FindIn<Drapo::DressUp::Views::Clothes::Hair::HairColorsView>(root)->GetGameObject(), ViewType::HairColor},
        {&FindIn<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::MakeUp::MakeUpBlockView>(root)->GetGameObject(),
         ViewType::MakeUp},
        {&FindIn<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Skin::SkinTonesView>(root)->GetGameObject(),
         ViewType::SkinTones},
        {&FindIn<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickersView>(root)->GetGameObject(),
         ViewType::Sticker},
        {&FindIn<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooCollectionsView>(root)->GetGameObject(),
         ViewType::TattooCollections},
        {&FindIn<Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattoosView>(root)->GetGameObject(),
         ViewType::Tattoos}};
    // One panel goes through the views in turn, so each round also checks that the list of the
    // round before has gone. CategorySelect comes last and belongs to none of the eight lists, so
    // there every one of them has to be hidden. Nine views against eight lists make 72 checks.
    for (ViewType view : {ViewType::HairGroup, ViewType::HairColor, ViewType::DressUp, ViewType::MakeUp, ViewType::SkinTones,
                          ViewType::Sticker, ViewType::TattooCollections, ViewType::Tattoos, ViewType::CategorySelect})
    {
        SCOPED_TRACE(static_cast<int>(view));
        dressUpView->ChangeViewType(view);
        Step(500);
        for (const Shown& list : lists)
            EXPECT_EQ(list.list->ActiveSelf(), list.view == view) << list.list->Name();
    }
}

TEST_F(ClothesPanelTest, ACategoryChangeRelabelsThePanelAndFetchesItsClothesButTheDressCodeFetchesNothing)
{
    auto& panel = MakePanel();
    struct Case
    {
        int category;
        const char* label;
        bool fetches;
    };
    // Category 5 is in the catalogue and gets its own label; the other ids get the dress code's
    // label. The label does not decide the fetch: -1 is the one case here that fetches nothing,
    // while -2, -3, -4 and the unknown 77 share its label and still fetch. A test of the sign or
    // of the label would therefore be wrong for them.
    for (const Case& c : {Case{5, "[Clothes/Tops]", true}, Case{-1, "[UI/Dresscode]", false},
                          Case{-2, "[UI/Dresscode]", true}, Case{-3, "[UI/Dresscode]", true},
                          Case{-4, "[UI/Dresscode]", true}, Case{77, "[UI/Dresscode]", true}})
    {
        SCOPED_TRACE(c.category);
        // Drops the calls of the case before, so the comparison below sees this category's fetch
        // and nothing else.
        items->calls.Clear();
        dressUpView->ChangeCategory(c.category);
        EXPECT_EQ(panel.label->Text(), c.label);
        EXPECT_EQ(items->calls.All(), c.fetches ? std::vector<std::string>{"Fetch(" + std::to_string(c.category) + ")"}
                                                : std::vector<std::string>{});
    }
    // Without a text the label shows the key in brackets, as in the cases above; with one it shows
    // the text, escaped for rich text. The last category was 77, so going to 5 is a real change
    // and the label is set anew.
    texts->texts["Clothes/Tops"] = "Tops & more";
    dressUpView->ChangeCategory(5);
    EXPECT_EQ(panel.label->Text(), Platform::Engine::RichText::Escape("Tops & more"));
}

TEST_F(ClothesPanelTest, TheInfoButtonTogglesTheFullLook)
{
    auto& panel = MakePanel();
    // The toggle does not remember where it came from: DressUp leads to the full look, but the
    // full look leads to CategorySelect and not back to DressUp. Each pair sets its own starting
    // view, so the pairs do not depend on one another.
    for (auto [before, after] : {std::pair{ViewType::DressUp, ViewType::FullGirlLook},
                                 std::pair{ViewType::FullGirlLook, ViewType::CategorySelect},
                                 std::pair{ViewType::Sticker, ViewType::FullGirlLook}})
    {
        dressUpView->ChangeViewType(before);
        Tap(panel.info[0]->GetRectTransform());
        EXPECT_EQ(dressUpView->viewType, after);
    }
}

TEST_F(ClothesPanelTest, RemoveAllShowsWithOneClothesItemAndKeepsTheStickers)
{
    auto sticker = std::make_shared<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>();
    sticker->Id = 7;
    // Added before the panel is made, so the button meets a look that holds a sticker and no
    // clothes when it starts.
    dressUp->look->Add(std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>(sticker));
    auto& panel = MakePanel();
    auto* removeAll = FindIn<RemoveAllButton>(panel.GetGameObject());
    ASSERT_NE(removeAll, nullptr);
    Step(400);
    EXPECT_FALSE(removeAll->GetGameObject().ActiveSelf()) << "stickers alone count for nothing";

    // Worn through the service and not by a tap in the list, so the button has to follow the look
    // itself.
    dressUp->Wear(CardTests::Item(1, "Top", 100));
    Step(400);
    EXPECT_TRUE(removeAll->GetGameObject().ActiveSelf());
    EXPECT_TRUE(removeAll->Button()->Interactable());
    Tap(removeAll->Button()->GetRectTransform());
    Step(400);
    EXPECT_EQ(dressUp->calls.Count("RemoveAllItems"), 1);
    // Count leaves the stickers out: it is 0 here while one sticker is still in the look.
    EXPECT_EQ(dressUp->look->Count(), 0);
    EXPECT_EQ(dressUp->look->Stickers().size(), 1u);
    EXPECT_FALSE(removeAll->GetGameObject().ActiveSelf());
    EXPECT_FALSE(removeAll->Button()->Interactable());
}

TEST_F(ClothesPanelTest, SendSubmitsAPaidLookAndOpensTheCheckoutForAnythingToPay)
{
    auto& panel = MakePanel();
    auto* send = FindIn<SubmitButton>(panel.GetGameObject());
    ASSERT_NE(send, nullptr);
    struct Case
    {
        CheckoutResult result;
        std::vector<std::string> submits, dialogs;
    };
    // One outcome submits and the other three open the checkout dialog, never both. The number in
    // the recorded call is the dialog's argument, and it differs per outcome: 2 when the
    // currencies suffice, 0 when diamonds can be exchanged, 1 when a purchase is needed.
    const Case cases[] = {
        {CheckoutResult::Success, {"Submit(set)"}, {}},
        {CheckoutResult::HasAllCurrencies, {}, {"ShowCheckoutDialog(2)"}},
        {CheckoutResult::HasEnoughDiamondsToExchange, {}, {"ShowCheckoutDialog(0)"}},
        {CheckoutResult::NeedToPurchase, {}, {"ShowCheckoutDialog(1)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.result));
        submitRouter->calls.Clear();
        checkoutRouter->calls.Clear();
        checkout->result = c.result;
        // The vibration calls are not cleared between the cases, so the count before the tap is
        // kept and one more is expected, whatever the checkout result.
        const int touches = vibration->calls.Count("LightTouch");
        Tap(send->Button()->GetRectTransform());
        EXPECT_EQ(submitRouter->calls.All(), c.submits);
        EXPECT_EQ(checkoutRouter->calls.All(), c.dialogs);
        EXPECT_EQ(vibration->calls.Count("LightTouch"), touches + 1);
    }
    // The submission drives the button's spinner.
    ASSERT_TRUE(submitRouter->lastProgress);
    // This progress was handed over in the Success case, the one case that submits. Clearing the
    // recorded calls in the later cases leaves it in place.
    submitRouter->lastProgress.Get()->ShowProgress(1.0f);
    EXPECT_TRUE(send->loader->GetGameObject().ActiveSelf());
}

} // namespace

namespace
{

TEST_F(ClothesPanelTest, TheDressCodeListShowsForTheDressCodeAloneWithARowPerCondition)
{
    DressUpTests::TopBarServices::Requirement hat;
    hat.RequirementId = 2;
    hat.Text = std::string("A hat");
    hat.ExpectedCount = 1;
    // The same condition twice, with the same requirement id, and two rows are expected below: the
    // list makes a row per entry and does not merge equal ones. Set before MakePanel, so the
    // conditions are there when the list starts.
    topBar.dressCode->conditions = {hat, hat};
    auto& panel = MakePanel();
    auto* list = FindIn<Drapo::DressUp::Views::DressCode::DressCodeView>(panel.GetGameObject());
    ASSERT_NE(list, nullptr);
    Step(500);
    EXPECT_FALSE(list->GetGameObject().ActiveSelf()) << "hidden for the category selection";
    dressUpView->ChangeViewType(ViewType::DressCode);
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
    Step(500);
    auto* clothes = FindIn<Drapo::DressUp::Views::Clothes::ClothesView>(panel.GetGameObject());
    EXPECT_FALSE(clothes->GetGameObject().ActiveSelf()) << "the clothes list stays hidden";
    EXPECT_EQ(list->ActiveItems().size(), 2u);
    for (ViewType other : {ViewType::DressUp, ViewType::Wearing})
    {
        // Each round first returns to the dress code and waits, so the list is showing when the
        // other view type comes. Without that the second round would find it hidden from the first
        // and prove nothing about Wearing.
        dressUpView->ChangeViewType(ViewType::DressCode);
        Step(500);
        dressUpView->ChangeViewType(other);
        Step(500);
        EXPECT_FALSE(list->GetGameObject().ActiveSelf()) << static_cast<int>(other);
    }
}

} // namespace
