// The published filter result and the hint bus: what the item lists and the hint cards see.

#include "Services/DressUp/Filters/FiltersService.h"
#include "Services/DressUp/Filters/HintService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer::DressUpServices::Filters;
using namespace Drapo::ApplicationLayer::DressUpServices::Hints;
using Drapo::ApplicationLayer::UserServices::ViewType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

TEST(FiltersServiceTest, StartsEmptyAtCategoryZeroAndRaisesChangedAfterEachNewResult)
{
    FiltersService service;
    EXPECT_THAT(service.FoundedItems(), IsEmpty());
    EXPECT_THAT(service.SelectedRelations(), IsEmpty());
    EXPECT_EQ(service.CategoryId(), 0);

    // Each listener reads the result it is told about, so the values must be in place first.
    std::vector<std::string> seen;
    // Reads back from the service and not from an argument, because the notification carries only
    // a Unit. The first entry, 12:3:2, means category 12, three items and two relations.
    auto handle = service.Changed().Subscribe([&](Platform::Unit) {
        seen.push_back(std::to_string(service.CategoryId()) + ":" + std::to_string(service.FoundedItems().size()) +
                       ":" + std::to_string(service.SelectedRelations().size()));
    });

    // The item ids are kept in the given order and not sorted.
    service.SetFounded({RelationType::Brand, RelationType::Color}, {7, 3, 9}, 12);
    EXPECT_THAT(service.FoundedItems(), ElementsAre(7, 3, 9));
    EXPECT_THAT(service.SelectedRelations(), ElementsAre(RelationType::Brand, RelationType::Color));

    service.Clear();
    // After clearing, the category is NoCategory, -10 in the strings below, which differs from the
    // 0 of a new service.
    EXPECT_EQ(service.CategoryId(), IFiltersService::NoCategory);
    EXPECT_THAT(service.FoundedItems(), IsEmpty());
    EXPECT_THAT(service.SelectedRelations(), IsEmpty());

    // Clearing an already cleared result notifies again, which gives the second -10:0:0.
    service.Clear();
    EXPECT_THAT(seen, ElementsAre("12:3:2", "-10:0:0", "-10:0:0"));
    // The listener captures locals by reference, so the subscription ends before they go out of
    // scope.
    handle.Dispose();
}

TEST(HintServiceTest, RaisesToEveryListenerInOrderAndDoesNothingWithoutListeners)
{
    HintService service;
    HintMessage message("UI/IncompleteLookTitle", "UI/IncompleteLookMessage", HintType::DressUpIssue,
                        ViewType::CategorySelect, std::nullopt);

    // Nobody listens: nothing is kept for a later listener.
    service.ShowHint(message);
    service.CloseHint();

    std::vector<std::string> calls;
    auto first = service.HintShowed().Subscribe([&](const HintMessage& shown) {
        // The requirement is optional, so it is tested before use; a hint without one is written
        // as "none".
        calls.push_back("first " + shown.TitleLocalizedKey() + " " +
                        std::to_string(static_cast<int>(shown.ViewTypeOnOpen())) + " " +
                        (shown.RequirementModel() ? std::to_string(shown.RequirementModel()->RequirementId) : "none"));
    });
    auto second = service.HintShowed().Subscribe([&](const HintMessage& shown) {
        calls.push_back("second " + shown.MessageLocalizedKey() + " " +
                        std::to_string(static_cast<int>(shown.GetHintType())));
    });
    auto closed = service.HintClosed().Subscribe([&](Platform::Unit) { calls.push_back("closed"); });
    // The two calls made before anyone subscribed are not replayed on subscription.
    EXPECT_THAT(calls, IsEmpty());

    Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel requirement;
    requirement.RequirementId = 41;
    service.ShowHint(HintMessage("UI/WrongDressCodeTitle", "UI/WrongDressCodeMessage", HintType::DressUpIssue,
                                 ViewType::None, requirement));
    service.CloseHint();
    // Listeners run in the order they subscribed. 17 and 0 are the numeric values of
    // ViewType::None and HintType::DressUpIssue, so renumbering those enums changes this
    // expectation.
    EXPECT_THAT(calls, ElementsAre("first UI/WrongDressCodeTitle 17 41", "second UI/WrongDressCodeMessage 0", "closed"));

    // Once the first listener is disposed, one more hint adds a single entry: 3 + 1 = 4.
    first.Dispose();
    service.ShowHint(message);
    EXPECT_EQ(calls.back(), "second UI/IncompleteLookMessage 0");
    EXPECT_EQ(calls.size(), 4u);
    second.Dispose();
    closed.Dispose();
}

} // namespace
