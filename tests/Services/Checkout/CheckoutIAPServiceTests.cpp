// The diamond packs a checkout offers: the smallest packs that cover the need, one of them
// highlighted, each with its store product; the packaged "checkoutIAP" model reads as that.

#include "Platform/Engine/Application.h"
#include "Platform/Text/Json.h"
#include "Services/Checkout/CheckoutIAPService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Drapo::ApplicationLayer::Bank::BankPurchaseModel;
using Drapo::ApplicationLayer::Bank::DiscountModel;
using Drapo::ApplicationLayer::Bank::IapModel;
using Drapo::ApplicationLayer::Bank::IapProduct;
using Drapo::ApplicationLayer::Checkout::CheckoutIAPModel;
using Drapo::ApplicationLayer::Checkout::CheckoutIAPService;

namespace
{

// Returns its list by value, so a product added to store is seen by the next call to
// GetAppPurchases.
class FakeStore final : public Drapo::ApplicationLayer::Bank::IIapService
{
public:
    IapModel GetAppPurchases() const override { return store; }
    IapModel store;
};

// The product name is the link to the store: the fixture gives its store products the same
// "diamonds_" names, and a pack finds its product through that.
BankPurchaseModel Pack(int amount)
{
    BankPurchaseModel pack;
    pack.ProductName = "diamonds_" + std::to_string(amount);
    pack.Amount = amount;
    return pack;
}

// The four facts the tests compare, reduced to plain values. The defaulted equality is what
// ElementsAre uses to match them.
struct Offered
{
    int amount;
    bool mostPopular;
    bool badged;
    bool hasProduct;
    bool operator==(const Offered&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Offered. It makes a mismatch readable instead of a dump of bytes.
void PrintTo(const Offered& o, std::ostream* os)
{
    *os << "{" << o.amount << ", " << o.mostPopular << ", " << o.badged << ", " << o.hasProduct << "}";
}

std::vector<Offered> Summary(const std::vector<BankPurchaseModel>& packs)
{
    std::vector<Offered> summary;
    for (const auto& pack : packs)
        summary.push_back({pack.Amount, pack.IsMostPopular, pack.Discount.has_value(), pack.Product != nullptr});
    return summary;
}

class CheckoutIAPServiceTest : public testing::Test
{
protected:
    CheckoutIAPServiceTest()
    {
        // The store deliberately has no 500, although the model offers it, to cover a pack without
        // a product.
        for (int amount : {50, 100, 200})
        {
            IapProduct product;
            product.Id = "com.drapo.diamonds" + std::to_string(amount);
            product.Name = "diamonds_" + std::to_string(amount);
            store->store.Products.Edit().push_back(product);
        }
        model.NumToShow = 2;
        // Counts from zero within the packs offered, not within the full list of purchases.
        model.HighlightIndex = 1;
        model.HighlightDiscount = DiscountModel{"UI/BestValue", 20, "#FF4F8B", true};
        // Out of order: the offer sorts by amount.
        model.Purchases = {Pack(500), Pack(100), Pack(50), Pack(200)};
    }

    // Has to be declared before service, which is initialised from it.
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    CheckoutIAPService service{store};
    CheckoutIAPModel model;
};

// With a need of 120, the packs 50 and 100 drop out, 200 and 500 remain, and index 1 marks 500.
// With a need of 0, the two smallest are 50 and 100, so the mark moves to 100. No pack covers 600,
// which gives an empty list.
TEST_F(CheckoutIAPServiceTest, OffersTheSmallestPacksCoveringTheNeedAndMarksTheHighlightedOneOnly)
{
    EXPECT_EQ(service.RemoteConfigKey(), "checkoutIAP");
    service.UpdateModel(model);

    // 500 is not in the store: offered without a product.
    EXPECT_THAT(Summary(service.GetIapProducts(120)),
                testing::ElementsAre(Offered{200, false, false, true}, Offered{500, true, true, false}));
    // A later list with another need marks its own pack, not the earlier one.
    EXPECT_THAT(Summary(service.GetIapProducts(0)),
                testing::ElementsAre(Offered{50, false, false, true}, Offered{100, true, true, true}));
    EXPECT_THAT(Summary(service.GetIapProducts(600)), testing::IsEmpty());
}

TEST_F(CheckoutIAPServiceTest, AHighlightOutsideTheOfferMarksNothingAndNoModelOffersNothing)
{
    // Asked before any UpdateModel, so the service has to cope with having no model yet.
    EXPECT_THAT(service.GetIapProducts(0), testing::IsEmpty());

    // Two packs are offered, so 2 is the first index past the end; -1 and 7 lie further outside on
    // either side.
    for (int index : {-1, 2, 7})
    {
        model.HighlightIndex = index;
        service.UpdateModel(model);
        for (const auto& pack : service.GetIapProducts(0))
        {
            EXPECT_FALSE(pack.IsMostPopular) << index;
            EXPECT_FALSE(pack.Discount) << index;
        }
    }
    // A negative count must be treated as nothing to show and not be used as a size.
    model.NumToShow = -3;
    service.UpdateModel(model);
    EXPECT_THAT(service.GetIapProducts(0), testing::IsEmpty());
}

// Reads the real packaged configuration, so a change to its packs or their order has to be matched
// here.
TEST(CheckoutIAPFallbackTest, ThePackagedModelOffersFourPacks)
{
    struct Fallback
    {
        CheckoutIAPModel checkoutIAP;
        // Maps only the one key this test needs to the model.
        static constexpr auto JsonMembers()
        {
            using namespace Platform::Text::Json;
            return Members{Field("checkoutIAP", &Fallback::checkoutIAP)};
        }
    };
    std::ifstream file(Platform::Engine::Application::StreamingAssetsPath() + "/Configs/Android.FallbackConfig.json");
    // Stops here when the file is absent, instead of failing later on empty text.
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    const auto fallback = Platform::Text::Json::Deserialize<Fallback>(text.str());
    std::vector<int> amounts;
    for (const auto& pack : fallback.checkoutIAP.Purchases)
        amounts.push_back(pack.Amount);
    EXPECT_THAT(amounts, testing::ElementsAre(50, 100, 200, 500));
    EXPECT_EQ(fallback.checkoutIAP.NumToShow, 2);
    EXPECT_TRUE(fallback.checkoutIAP.HighlightDiscount);
}

} // namespace
