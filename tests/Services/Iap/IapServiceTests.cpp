/*
 * Feeds a product catalogue to the purchase service and checks which products it keeps and how the
 * store's answer turns into prices. The store client talks to an in-process server, so a price
 * travels from that server through the client and the purchase service into the price service,
 * which the tests read directly. Until an answer arrives, the price service returns the fallback
 * its caller passes in. Delivery is asynchronous, so the frame loop has to be pumped before
 * results are read.
 */
#include "Platform/Sdk/Store/StoreBilling.h"
#include "Services/Iap/IapService.h"
#include "Services/Iap/StorePriceService.h"
#include "StoreStandIn.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::ApplicationLayer;

Bank::IapProduct Product(std::optional<std::string> id, std::optional<std::string> name, float price)
{
    Bank::IapProduct product;
    if (id)
        product.Id = *id;
    else
        product.Id.SetNull();
    if (name)
        product.Name = *name;
    else
        product.Name.SetNull();
    product.DefaultPrice = price;
    return product;
}

class IapServiceTest : public testing::Test
{
protected:
    // An ASSERT inside a helper returns from the helper alone, so a failed wait marks the test as
    // failed but lets its remaining lines run. Connected() is fetched again on each poll instead
    // of being held from before the update.
    void Deliver(const Bank::IapModel& model)
    {
        iap.UpdateModel(model);
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return iap.Connected().IsCompleted(); }));
    }

    Bank::IapModel Model() const
    {
        Bank::IapModel model;
        // Two of the five lack a field: diamonds_75 has a null id and com.drapo.diamonds100 a null
        // name, which leaves three complete products.
        model.Products = std::vector<Bank::IapProduct>{
            Product("com.drapo.diamonds50", "diamonds_50", 0.99f),
            Product(std::nullopt, "diamonds_75", 1.49f),
            Product("com.drapo.diamonds100", std::nullopt, 1.99f),
            Product("com.drapo.diamonds200", "diamonds_200", 3.49f),
            Product("com.drapo.elsewhere", "elsewhere", 9.99f),
        };
        return model;
    }

    Support::LogCapture logs;
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    // The store takes its address from the server while members are being initialised, so the
    // server has to be declared above it.
    std::shared_ptr<Platform::Sdk::Store::StoreBilling> store = std::make_shared<Platform::Sdk::Store::StoreBilling>(
        Platform::Sdk::Store::StoreOptions{server.BaseUrl() + "store/"});
    std::shared_ptr<Iap::StorePriceService> prices = std::make_shared<Iap::StorePriceService>();
    Iap::IapService iap{store, prices, std::make_shared<Support::Fakes::FakeUserData>(), Platform::DefaultLoggerShared()};
};

TEST_F(IapServiceTest, TheProductsWithIdAndNameAreKeptAndTheStoresPricesMakeThePriceServiceReadyOnce)
{
    int ready = 0;
    auto subscription = prices->Ready().Subscribe([&](Platform::Unit) { ++ready; });
    EXPECT_FALSE(prices->IsReady());
    EXPECT_EQ(prices->GetPrice("com.drapo.diamonds50", "US$0.99"), "US$0.99");
    EXPECT_EQ(prices->GetCurrencyCode("com.drapo.diamonds50", "USD?"), "USD?");

    Deliver(Model());
    std::vector<std::string> kept;
    for (const auto& product : iap.GetAppPurchases().Products)
        kept.push_back(product.Name);
    EXPECT_EQ(kept, (std::vector<std::string>{"diamonds_50", "diamonds_200", "elsewhere"}));
    int warnings = 0;
    for (const auto& line : logs.Lines())
        warnings += line.type == Platform::LogType::Warning &&
                    line.text.find("without an id or a name") != std::string::npos;
    EXPECT_EQ(warnings, 2);
    ASSERT_NE(iap.GetProductByName("diamonds_200"), nullptr);
    EXPECT_EQ(iap.GetProductByName("diamonds_200")->Id.Get(), "com.drapo.diamonds200");
    EXPECT_EQ(iap.GetProductByName("diamonds_75"), nullptr);

    EXPECT_TRUE(prices->IsReady());
    EXPECT_EQ(ready, 1);
    struct Case
    {
        std::string id;
        std::string price;
        std::string code;
    };
    // The last product is kept by the service but gets no price from the store, so both lookups
    // return the caller's fallback even though its DefaultPrice is 9.99.
    for (const auto& c : std::vector<Case>{{"com.drapo.diamonds50", "$0.99", "USD"},
                                           {"com.drapo.diamonds200", "$3.49", "USD"},
                                           {"com.drapo.elsewhere", "fallback", "fallback"}})
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(prices->GetPrice(c.id, "fallback"), c.price);
        EXPECT_EQ(prices->GetCurrencyCode(c.id, "fallback"), c.code);
    }

    Deliver(Model());
    EXPECT_EQ(ready, 1) << "ready once for the run";
    subscription.Dispose();
}

TEST_F(IapServiceTest, AStoreThatDoesNotAnswerLeavesThePricesAtTheirFallbacks)
{
    // Set before the delivery so that the first request already fails. Connected() must still
    // complete, because Deliver waits for it.
    server.Server().Store().SetFailing(true);
    Deliver(Model());
    EXPECT_EQ(iap.GetAppPurchases().Products->size(), 3u) << "the products stand without the store";
    EXPECT_FALSE(prices->IsReady());
    EXPECT_EQ(prices->GetPrice("com.drapo.diamonds50", "US$0.99"), "US$0.99");
}

} // namespace
