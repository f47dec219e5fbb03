// The dress-up screen's view state: what each change raises, in which order, and what it reads
// while raising.

#include "Platform/Rx/CompositeDisposable.h"
#include "Services/User/DressViewService.h"
#include "Support/Fakes/DressUp/FakeDressCodeService.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::UserServices;

namespace
{

// Gives the view type as text, so a failed comparison of event lists can be read at a glance. A
// value outside the listed ones comes out as its number instead of being lost.
std::string Name(ViewType type)
{
    switch (type)
    {
    case ViewType::DressUp: return "DressUp";
    case ViewType::DressCode: return "DressCode";
    case ViewType::CategorySelect: return "CategorySelect";
    case ViewType::Sticker: return "Sticker";
    case ViewType::TattooCollections: return "TattooCollections";
    case ViewType::Wearing: return "Wearing";
    case ViewType::MakeUp: return "MakeUp";
    default: return std::to_string(static_cast<int>(type));
    }
}

// Records what the service raises as one list of strings, so a test checks order, arguments and
// the state seen by a listener in a single comparison. The recorder is subscribed before a test
// body runs, so listeners added by a test come after it.
class DressViewServiceTest : public ::testing::Test
{
protected:
    DressViewServiceTest()
    {
        // Each event is written with what the service reads while it is raised.
        service.ActiveCategory()
            .Subscribe([this](int category) {
                // The getter is called inside the handler on purpose: the two numbers agree only
                // if the service stores the category before it raises the event.
                events.push_back("ActiveCategory(" + std::to_string(category) + ") reads " +
                                 std::to_string(service.CategoryType()));
            })
            .AddTo(subscriptions);
        service.ViewTypeChanged()
            .Subscribe([this](ViewType type) {
                events.push_back("ViewTypeChanged(" + Name(type) + ") reads " + Name(service.GetViewType()) + " " +
                                 std::to_string(service.CategoryType()));
            })
            .AddTo(subscriptions);
    }

    std::shared_ptr<Support::Fakes::FakeDressCodeService> dressCode =
        std::make_shared<Support::Fakes::FakeDressCodeService>();
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    // Built from the two fakes, so it has to stay declared below them: members are initialised in
    // declaration order.
    DressViewService service{dressCode, dressUp};
    std::vector<std::string> events;
    Platform::Rx::CompositeDisposable subscriptions;
};

TEST_F(DressViewServiceTest, StartsOnTheClothesListOfCategoryZero)
{
    EXPECT_EQ(service.GetViewType(), ViewType::DressUp);
    EXPECT_EQ(service.CategoryType(), 0);
    // Subscribing replays nothing: the category already has a value (0), yet neither stream has
    // raised by now.
    EXPECT_TRUE(events.empty());
}

// Choosing the category selection may cause a second change. With a complete dress code one event
// is raised and the view stays; with an incomplete one the service raises CategorySelect first and
// then moves on to DressCode by itself.
TEST_F(DressViewServiceTest, CategorySelectGoesOnToTheDressCodeOnlyWhileItIsIncomplete)
{
    dressCode->dresscodeComplete = true;
    service.ChangeViewType(ViewType::CategorySelect);
    EXPECT_EQ(events, (std::vector<std::string>{"ViewTypeChanged(CategorySelect) reads CategorySelect 0"}));
    EXPECT_EQ(service.GetViewType(), ViewType::CategorySelect);

    events.clear();
    dressCode->dresscodeComplete = false;
    // The view is already CategorySelect here, and the event is expected again: asking for the
    // current type is not filtered out.
    service.ChangeViewType(ViewType::CategorySelect);
    EXPECT_EQ(events, (std::vector<std::string>{"ViewTypeChanged(CategorySelect) reads CategorySelect 0",
                                                "ViewTypeChanged(DressCode) reads DressCode 0"}));
    EXPECT_EQ(service.GetViewType(), ViewType::DressCode);

    // Any other view type is taken as it is, whatever the dress code.
    events.clear();
    // The dress code is still incomplete at this point, so the single event shows that the check
    // belongs to CategorySelect.
    service.ChangeViewType(ViewType::Wearing);
    EXPECT_EQ(events, (std::vector<std::string>{"ViewTypeChanged(Wearing) reads Wearing 0"}));
}

TEST_F(DressViewServiceTest, CategoryChangesRaiseTheCategoryBeforeTheirViewType)
{
    struct Case
    {
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // service is handed in as the argument.
        void (*change)(DressViewService&);
        std::vector<std::string> expected;
    };
    // The cases run in order on one service, so each starts from the state the previous one left.
    // That matters for the second and third: both set category -1, and the third still has to
    // raise ActiveCategory(-1) although the value does not change. "reads DressUp 12" also shows
    // that the category is in place when the view type is raised.
    const std::vector<Case> cases = {
        {[](DressViewService& s) { s.ChangeCategory(12); },
         {"ActiveCategory(12) reads 12", "ViewTypeChanged(DressUp) reads DressUp 12"}},
        {[](DressViewService& s) { s.ChangeToClothesDressCode(); },
         {"ActiveCategory(-1) reads -1", "ViewTypeChanged(DressUp) reads DressUp -1"}},
        {[](DressViewService& s) { s.ChangeToStickersDressCode(); },
         {"ActiveCategory(-1) reads -1", "ViewTypeChanged(Sticker) reads Sticker -1"}},
        {[](DressViewService& s) { s.ChangeToStickers(); },
         {"ActiveCategory(-2) reads -2", "ViewTypeChanged(Sticker) reads Sticker -2"}},
        {[](DressViewService& s) { s.ChangeToTattooCollections(); },
         {"ActiveCategory(-3) reads -3", "ViewTypeChanged(TattooCollections) reads TattooCollections -3"}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        events.clear();
        cases[i].change(service);
        EXPECT_EQ(events, cases[i].expected) << "case " << i;
    }
}

TEST_F(DressViewServiceTest, AListenerThatChangesTheViewAgainLetsEachCallFinishItsOwnRaiseAndCheck)
{
    // A panel that answers the category selection by opening make-up: its call runs inside the
    // first raise, the later listener still hears CategorySelect, and the outer call's dress-code
    // check still follows.
    Platform::Rx::CompositeDisposable reentrant;
    // Subscribed after the fixture's recorder, so the recorder notes CategorySelect before this
    // handler changes the view.
    service.ViewTypeChanged()
        .Subscribe([this](ViewType type) {
            // The condition also ends the recursion: the nested MakeUp raise comes back to this
            // handler and must not start another change.
            if (type == ViewType::CategorySelect)
                service.ChangeViewType(ViewType::MakeUp);
        })
        .AddTo(reentrant);
    std::vector<std::string> late;
    // Subscribed last, behind the handler that makes the nested call, so that the order in which a
    // later listener hears the two raises becomes visible.
    service.ViewTypeChanged().Subscribe([&](ViewType type) { late.push_back(Name(type)); }).AddTo(reentrant);

    service.ChangeViewType(ViewType::CategorySelect);

    // The middle entry comes from the nested call, which runs to its end inside the outer raise.
    // The outer call then finds the dress code incomplete and moves to DressCode, although the
    // view was MakeUp by that time.
    EXPECT_EQ(events, (std::vector<std::string>{"ViewTypeChanged(CategorySelect) reads CategorySelect 0",
                                                "ViewTypeChanged(MakeUp) reads MakeUp 0",
                                                "ViewTypeChanged(DressCode) reads DressCode 0"}));
    // MakeUp comes first because the nested raise reaches this listener before the outer raise
    // gets to it. CategorySelect is then delivered late, with the argument of its own raise and
    // not the newer type.
    EXPECT_EQ(late, (std::vector<std::string>{"MakeUp", "CategorySelect", "DressCode"}));
    EXPECT_EQ(service.GetViewType(), ViewType::DressCode);
}

} // namespace
