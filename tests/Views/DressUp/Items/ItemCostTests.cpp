// The price label of the item cards: the currency's inline sprite and the grouped number, a
// discount as the greyed old price struck through (a frame later) beside the new one, and a
// colour that lasts until the next update.

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::DressUp::Views::Clothes;
using Drapo::Shared::Models::Balance::Currency;

// Gives each test a fresh price strip from the card template. The view under it is the subject,
// and its two labels and strike line are read back directly.
class ItemCostTest : public ViewTests::ViewTest
{
protected:
    ItemCostTest()
    {
        GameObject& strip = Object::Instantiate(ItemCardTemplates::Price(), &Root());
        view = strip.GetComponentInChildren<ItemCostWithAtlasView>();
        // One frame passes before the test body, so a strike seen later comes from the test's own
        // updates.
        Step();
    }

    // Reads the line's own active flag, so a hidden parent would not change the answer.
    bool Struck() const { return view->lineDrawer->GetGameObject().ActiveSelf(); }
    bool DiscountShown() const { return view->discountPriceLabel->GetGameObject().ActiveSelf(); }

    ItemCostWithAtlasView* view = nullptr;
};

TEST_F(ItemCostTest, APriceCarriesItsCurrencysSpriteAndGroupedDigits)
{
    const struct
    {
        Currency currency;
        int price;
        // The sprite index differs by currency, and commas group the digits in threes from the
        // right: 1234567 gives 1,234,567, while 35 has none.
        const char* text;
    } cases[] = {
        {Currency::Coin, 1200, "<sprite index=0 tint=1>1,200"},
        {Currency::Diamond, 35, "<sprite index=1 tint=1>35"},
        {Currency::Key, 1234567, "<sprite index=2 tint=1>1,234,567"},
    };
    for (const auto& c : cases)
    {
        view->UpdateView(c.currency, c.price, std::nullopt);
        EXPECT_EQ(view->priceLabel->Text(), c.text);
        EXPECT_FALSE(DiscountShown());
        EXPECT_FALSE(Struck());
    }
}

TEST_F(ItemCostTest, ADiscountGreysTheOldPriceAndStrikesItAFrameLater)
{
    view->UpdateView(Drapo::DressUpServices::ItemCostModel(Currency::Coin, 1200, 900));
    EXPECT_EQ(view->priceLabel->Text(), "<sprite index=0 tint=1><color=grey>1,200");
    EXPECT_TRUE(DiscountShown());
    EXPECT_EQ(view->discountPriceLabel->Text(), "900");
    EXPECT_FALSE(Struck()) << "not before the label is laid out";
    Step();
    EXPECT_TRUE(Struck());

    // The sale ends: both go, and a strike asked for just before does not come back.
    view->UpdateView(Currency::Coin, 1200, 900);
    // Sent in the same frame as the discount above, while its strike is still pending. Two frames
    // then pass, so a strike that was not cancelled would have shown by the checks.
    view->UpdateView(Currency::Coin, 1200, std::nullopt);
    Step();
    Step();
    EXPECT_FALSE(Struck());
    EXPECT_FALSE(DiscountShown());
    EXPECT_EQ(view->priceLabel->Text(), "<sprite index=0 tint=1>1,200");
}

TEST_F(ItemCostTest, AColourLastsUntilTheNextUpdate)
{
    const Color initial = view->priceLabel->Color();
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    view->SetColor(red);
    // The second colour in a row is the point: a view that saved the current colour on each call
    // would go back to red instead of the initial one.
    view->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(view->priceLabel->Color(), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    view->UpdateView(Currency::Coin, 10, std::nullopt);
    EXPECT_EQ(view->priceLabel->Color(), initial) << "the colour before the first SetColor";
}

TEST_F(ItemCostTest, ACurrencyWithoutASpriteIsWrittenAsANumberWithOneWarning)
{
    view->UpdateView(Currency::Tapjoy, 1500, std::nullopt);
    EXPECT_EQ(view->priceLabel->Text(), "1,500");
    // The same currency again, now with a discount: grey markup without a sprite, and the warning
    // count stays at one.
    view->UpdateView(Currency::Tapjoy, 20, 10);
    EXPECT_EQ(view->priceLabel->Text(), "<color=grey>20");
    EXPECT_EQ(CountLogged("No sprite for the currency Tapjoy"), 1);
}

} // namespace
