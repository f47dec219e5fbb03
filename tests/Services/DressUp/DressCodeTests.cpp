// Dress code: the progress steps (glam, shoes, top, bottom, each condition) and their base,
// conditions counted on clothes or stickers and capped at what they ask, the first unmet one in
// challenge order, the outfit rules through the real validator, drafts. Glam: clean clothes and
// stickers count, dirty clothes only make the look renewable.

#include "DressUpTestSupport.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"
#include "Services/DressUp/DressCodeService.h"
#include "Services/DressUp/GlamPointsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace DressUpTests;
using Drapo::ApplicationLayer::DressUpServices::GlamPointsService;
using Drapo::DressUpServices::DressCodeService;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel;
using Network::Data::Look;

namespace
{

// Each sub-category gets the id of its parent, so the two sweater entries both point back to
// category 9. Categories built without subs keep an empty list.
std::shared_ptr<const CategoryModel> Category(int id, std::string name, std::vector<std::pair<int, std::string>> subs = {})
{
    auto category = std::make_shared<CategoryModel>();
    category->Id = id;
    category->DefaultName = name;
    for (auto& [subId, subName] : subs)
    {
        SubCategoryModel sub;
        sub.Id = subId;
        sub.CategoryId = id;
        sub.DefaultName = subName;
        category->SubCategories.Edit().push_back(sub);
    }
    return category;
}

// Category ids as the catalogue numbers them.
constexpr int Dresses = 1, Tops = 3, Pants = 4, Shoes = 7, Sweaters = 9, CardiganSub = 91;

// Price comes before the sub-category, so a test that only needs the sub-category still passes 0
// as the price. Left at 0, the sub-category takes the item id: Worn(2, Dresses, 70) lands in
// sub-category 2, which keeps pieces with different ids in different sub-categories.
std::shared_ptr<const ShortClothesModel> Worn(int id, int categoryId, int price = 0, int subCategoryId = 0)
{
    return Clothes(id, price, Currency::Coin, subCategoryId == 0 ? id : subCategoryId, categoryId);
}

// Only the category is filled in, so any piece of that category passes, whatever its price or
// sub-category.
ChallengeRequirementModel ClothesCondition(std::string text, int expected, int categoryId)
{
    ChallengeRequirementModel condition;
    condition.Text = std::move(text);
    condition.ExpectedCount = expected;
    ClothesFilterModel filter;
    filter.CategoryId = categoryId;
    condition.Filter = filter;
    return condition;
}

// GoogleTest builds a new fixture for each test, so conditions and a glam requirement set in one
// test do not reach the next.
class DressCodeTest : public testing::Test
{
protected:
    DressCodeTest()
    {
        // Sweaters needs named sub-categories because the outfit test expects 91 and 92 to differ
        // within one category.
        const std::vector<std::shared_ptr<const CategoryModel>> categories{
            Category(Dresses, "Dresses"), Category(Tops, "Tops"), Category(Pants, "Pants"), Category(Shoes, "Shoes"),
            Category(Sweaters, "Sweaters", {{CardiganSub, "Cardigan"}, {92, "Pullover"}})};
        dressCode.Initialize(categories);
    }

    // Members are initialized in declaration order: clothes goes into glam and glam into
    // dressCode, so these three must stay in this order.
    std::shared_ptr<FakeUserClothes> clothes = std::make_shared<FakeUserClothes>();
    // The tests keep the same object that dressCode holds, so a requirement set here shows up in
    // the progress of dressCode.
    std::shared_ptr<GlamPointsService> glam = std::make_shared<GlamPointsService>(clothes);
    DressCodeService dressCode{glam, std::make_shared<Drapo::Shared::Services::Implementations::LooksValidatorFactory>()};
};

TEST_F(DressCodeTest, ProgressWeighsGlamShoesTopBottomAndEveryConditionAlike)
{
    // Glam adds up to 40 + 70 = 110, and the dress serves as both top and bottom.
    const Look dressed({Worn(1, Shoes, 40), Worn(2, Dresses, 70)});
    dressCode.AddNewChallengeConditions(std::vector{ClothesCondition("a dress", 1, Dresses), ClothesCondition("a top", 1, Tops)});
    glam->SetGlamRequirement(100);
    // Four base steps and two conditions make 6. Glam (110 of 100), shoes, top, bottom and the
    // dress condition are met; the top condition is not, because a dress is in another category.
    EXPECT_FLOAT_EQ(dressCode.CalculateCurrentProgress(dressed), 5.0f / 6.0f);
    // A step is met or not, with no partial credit: 110 of 111 loses the whole glam step and
    // leaves 4 of 6.
    glam->SetGlamRequirement(111);
    EXPECT_FLOAT_EQ(dressCode.CalculateCurrentProgress(dressed), 4.0f / 6.0f) << "glam 110 misses 111";

    const std::vector<ChallengeRequirementModel> none;
    // Conditions and glam requirement come in as arguments here, so the two conditions and the 111
    // set above play no part. Shoes alone meet one step of shoes, top and bottom.
    EXPECT_FLOAT_EQ(dressCode.CalculateProgressForConditions(Look({Worn(1, Shoes)}), none, 0), 1.0f / 3.0f)
        << "without a glam requirement the base is 3";
    EXPECT_FLOAT_EQ(dressCode.CalculateProgressForConditions(dressed, none, 0), 1.0f);
    EXPECT_FLOAT_EQ(dressCode.CalculateProgressForConditions(Look(), none, 1), 0.0f);
}

TEST_F(DressCodeTest, ConditionsCountMatchingItemsUpToWhatTheyAskAndReportTheFirstUnmetInOrder)
{
    const Look look({Worn(1, Tops), Worn(2, Tops), Worn(3, Tops), Worn(4, Pants)});
    dressCode.AddNewChallengeConditions(std::vector{ClothesCondition("two tops", 2, Tops), ClothesCondition("a dress", 1, Dresses),
                                                    ClothesCondition("shoes", 1, Shoes)});
    // The sum is 2 + 0 + 0. Without the cap the third top would make up for a condition that is
    // still unmet.
    EXPECT_EQ(dressCode.GetReadyConditionsCount(look), 2) << "three tops count 2 for a condition of 2";
    const auto counters = dressCode.GetConditionCounters(look);
    ASSERT_EQ(counters.size(), 3u);
    // A counter keeps the uncapped number, unlike the ready count above, and is finished once it
    // reaches what was asked.
    EXPECT_EQ(counters[0].CurrentValue(), 3);
    EXPECT_TRUE(counters[0].Finished());
    EXPECT_EQ(counters[1].Name, "a dress");
    EXPECT_FALSE(counters[1].Finished());
    // The assertion ends the test on an empty result, before the next line dereferences it.
    ASSERT_TRUE(dressCode.IncompleteDressCode(look).has_value());
    EXPECT_EQ(dressCode.IncompleteDressCode(look)->Text.Get(), "a dress") << "the first unmet, not the last";
    EXPECT_FALSE(dressCode.IsDresscodeComplete(look));

    // With no conditions left the dress code is complete, although this look has no shoes: the
    // outfit rules are asked separately.
    dressCode.Clear();
    EXPECT_TRUE(dressCode.GetConditions().empty());
    EXPECT_TRUE(dressCode.IsDresscodeComplete(look));

    ChallengeRequirementModel anything;
    anything.ExpectedCount = 4; // no filter at all counts every worn clothes item
    dressCode.AddNewChallengeConditions(std::vector{anything});
    // Three tops and the pants make exactly 4, so reaching the expected count is enough.
    EXPECT_TRUE(dressCode.IsDresscodeComplete(look));
}

TEST_F(DressCodeTest, AStickerConditionCountsTheWornStickersThatPassIt)
{
    auto look = Look({Worn(1, Tops)});
    auto heart = std::make_shared<StickerModel>();
    heart->Id = 50;
    heart->LocationId = 2;
    heart->CategoryId = 6;
    look.Add(std::shared_ptr<const StickerModel>(heart));
    ChallengeRequirementModel condition;
    condition.ExpectedCount = 1;
    StickerFilterModel filter;
    filter.StickerCategoryId = 6;
    condition.StickerFilter = filter;
    condition.Filter = ClothesFilterModel(); // passes the top, yet the sticker part decides
    dressCode.AddNewChallengeConditions(std::vector{condition});
    EXPECT_EQ(dressCode.GetReadyConditionsCount(look), 1);
    // The heart is in category 6 and now fails the filter. The top still passes the clothes
    // filter, so a result of 0 shows that clothes are not added to a sticker condition.
    filter.StickerCategoryId = 7;
    dressCode.Clear();
    condition.StickerFilter = filter;
    dressCode.AddNewChallengeConditions(std::vector{condition});
    EXPECT_EQ(dressCode.GetReadyConditionsCount(look), 0);
}

TEST_F(DressCodeTest, OutfitRulesAndDrafts)
{
    EXPECT_FALSE(dressCode.HasTopAndBottomOrDress(Look({Worn(1, Sweaters, 0, CardiganSub), Worn(2, Pants)})))
        << "a cardigan alone does not cover the top";
    // Same category as the cardigan, but sub-category 92 does cover the top, so the rule depends
    // on the sub-category.
    EXPECT_TRUE(dressCode.HasTopAndBottomOrDress(Look({Worn(1, Sweaters, 0, 92), Worn(2, Pants)})));
    EXPECT_TRUE(dressCode.HasTopAndBottomOrDress(Look({Worn(1, Dresses)})));
    EXPECT_FALSE(dressCode.HasShoes(Look({Worn(1, Dresses)})));

    Look look({Worn(1, Dresses)});
    EXPECT_FALSE(dressCode.HasDraft(look)) << "no hair or make-up is no draft";
    auto tattoo = std::make_shared<TattooModel>();
    // The draft tattoo stays in the look from here on, so the later change to true comes from the
    // sticker alone.
    tattoo->IsDraft = true;
    look.Add(std::shared_ptr<const TattooModel>(tattoo));
    EXPECT_FALSE(dressCode.HasDraft(look)) << "tattoos are not looked at";
    auto sticker = std::make_shared<StickerModel>();
    sticker->IsDraft = true;
    look.Add(std::shared_ptr<const StickerModel>(sticker));
    EXPECT_TRUE(dressCode.HasDraft(look));

    // Initialize is not called on this one. Without the categories the service must throw rather
    // than answer that shoes are missing.
    DressCodeService uninitialized{glam, std::make_shared<Drapo::Shared::Services::Implementations::LooksValidatorFactory>()};
    EXPECT_THROW(uninitialized.HasShoes(look), Platform::InvalidOperationException);
}

// One row gives the glam of each kind of item and the four results expected from it.
struct GlamCase
{
    // Becomes part of the test name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    int requirement;
    int clean;
    int dirty;
    int sticker;
    float progress;
    int deficiency;
    // Counts clean clothes, stickers and dirty clothes together: 60 + 50 reaches 100, while 10 +
    // 20 does not.
    bool renewable;
    bool fulfilled;
};

class GlamTest : public testing::TestWithParam<GlamCase>
{
};

TEST_P(GlamTest, MeasuresCleanClothesAndStickersAgainstTheRequirement)
{
    const auto& row = GetParam();
    auto clothes = std::make_shared<FakeUserClothes>();
    // Id 2 is the pants below, so the dirty column of the row is their price.
    clothes->dirty.insert(2);
    Look look({Worn(1, Tops, row.clean), Worn(2, Pants, row.dirty)});
    look.Add(Item<StickerModel>(9, row.sticker, Currency::Diamond));
    look.Add(Item<TattooModel>(10, 500)); // tattoos add nothing
    GlamPointsService glam(clothes);
    glam.SetGlamRequirement(row.requirement);
    // This call must come first: the three getters below take no look and report on the one
    // measured here.
    EXPECT_FLOAT_EQ(glam.CalculateGlamProgress(look), row.progress);
    EXPECT_EQ(glam.GlamDeficiency(), row.deficiency);
    EXPECT_EQ(glam.Renewable(), row.renewable);
    EXPECT_EQ(glam.RequirementsFulfilled(), row.fulfilled);
    // The threshold is an argument here, and meeting it exactly is enough, as with 60 + 40 against
    // 100 in the second row.
    EXPECT_EQ(glam.RequirementsFulfilledForLook(look, row.clean + row.sticker), true);
}

// In the first row 60 of 100 gives 0.6 and leaves 40 missing. In the third, 150 of 100 is held at
// 1 and the deficiency at 0 instead of -50. A requirement of 0 counts as fulfilled with full
// progress, so no division by zero shows up in the result, and it is not renewable even with 50 in
// dirty clothes.
INSTANTIATE_TEST_SUITE_P(
    Table, GlamTest,
    testing::Values(GlamCase{"DirtyClothesOnlyMakeItRenewable", 100, 60, 50, 0, 0.6f, 40, true, false},
                    GlamCase{"StickersCount", 100, 60, 0, 40, 1.0f, 0, true, true},
                    GlamCase{"AboveTheRequirementStopsAtOne", 100, 150, 0, 0, 1.0f, 0, true, true},
                    GlamCase{"NotEvenRenewable", 100, 10, 20, 0, 0.1f, 90, false, false},
                    GlamCase{"NoRequirement", 0, 0, 50, 0, 1.0f, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
