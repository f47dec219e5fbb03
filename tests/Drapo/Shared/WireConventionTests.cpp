// The wire conventions shared by every record, and the small balance, account, storage and
// device records. Expected texts are worked out by hand from the field tables.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Account/Responses/AccountAccessTokenResponse.h"
#include "Drapo/Shared/Models/Account/Responses/AccountDeletedResponse.h"
#include "Drapo/Shared/Models/Account/Responses/NullableAccessTokenResponse.h"
#include "Drapo/Shared/Models/Balance/BuyMerchandiseRequest.h"
#include "Drapo/Shared/Models/Balance/ExchangeRateModel.h"
#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Drapo/Shared/Models/FlashSales/FlashSaleModel.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageResponse.h"
#include "Drapo/Shared/Models/Users/Bidirectional/SynchronizationDataModel.h"
#include "Platform/Text/Json.h"
#include "Support/Text/CultureScope.h"

using namespace Drapo::Shared::Models;
using namespace Platform;
using namespace Platform::Text;

namespace
{

TEST(RequestBase, EveryRequestDrawsItsOwnCorrelationIdAndWritesItLast)
{
    Balance::BuyMerchandiseRequest first;
    Balance::BuyMerchandiseRequest second;
    EXPECT_FALSE(first.CorrelationId.IsEmpty());
    EXPECT_NE(first.CorrelationId, second.CorrelationId);
    // A random (version 4) identifier: the version nibble and the variant bits.
    const std::string text = first.CorrelationId.ToString();
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);

    first.Id = 5;
    first.CorrelationId = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(Json::Serialize(first),
              "{\"Id\":5,\"CorrelationId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");
    EXPECT_EQ(Json::Serialize(first, JsonOptions::Hub()),
              "{\"id\":5,\"correlationId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");
}

TEST(HashDateModel, ComparesMomentsAndHashTexts)
{
    using Users::Bidirectional::HashDateModel;
    const DateTimeOffset utc(2024, 3, 5, 12, 0, 0, TimeSpan::Zero());
    const DateTimeOffset sameMomentEast(2024, 3, 5, 14, 0, 0, TimeSpan(2, 0, 0));
    const DateTimeOffset later(2024, 3, 5, 12, 0, 1, TimeSpan::Zero());
    struct
    {
        HashDateModel A;
        HashDateModel B;
        bool Equal;
    } rows[] = {
        {{std::nullopt, "abc"}, {std::nullopt, "abc"}, true},
        {{utc, "abc"}, {sameMomentEast, "abc"}, true}, // the same moment at another offset
        {{utc, "abc"}, {later, "abc"}, false},
        {{utc, "abc"}, {std::nullopt, "abc"}, false},
        {{utc, "abc"}, {utc, "ABC"}, false},     // ordinal text comparison
        {{utc, std::nullopt}, {utc, ""}, false}, // a null hash is no empty hash
        {{std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}, true},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.A == row.B, row.Equal) << row.A.ToString() << " / " << row.B.ToString();
        EXPECT_EQ(row.A != row.B, !row.Equal);
        if (row.Equal)
        {
            EXPECT_EQ(std::hash<HashDateModel>{}(row.A), std::hash<HashDateModel>{}(row.B));
        }
    }
    // No record equals the absence of one; a copy equals its source.
    const HashDateModel model(utc, "abc");
    EXPECT_NE(std::optional<HashDateModel>(), model);
    const HashDateModel copy = model;
    EXPECT_EQ(copy, model);
}

TEST(HashDateModel, TextFormAndConstructorReading)
{
    using Users::Bidirectional::HashDateModel;
    Support::ScopedCulture culture("en-US");
    EXPECT_EQ(HashDateModel(std::nullopt, std::nullopt).ToString(),
              "HashDateModel { RefreshDate = , Hash =  }");
    EXPECT_EQ(HashDateModel(DateTimeOffset(2024, 3, 5, 14, 7, 9, TimeSpan(1, 0, 0)), "ab").ToString(),
              "HashDateModel { RefreshDate = 3/5/2024 2:07:09 PM +01:00, Hash = ab }");

    // Read through its constructor from either dialect; a missing member is absent.
    auto read =
        Json::Deserialize<HashDateModel>("{\"hash\":\"h\",\"refreshDate\":\"2024-03-05T14:07:09+01:00\"}");
    EXPECT_EQ(read.Hash(), "h");
    ASSERT_TRUE(read.RefreshDate().has_value());
    EXPECT_EQ(read.RefreshDate()->Offset(), TimeSpan(1, 0, 0));
    EXPECT_FALSE(Json::Deserialize<HashDateModel>("{\"Hash\":\"h\"}").RefreshDate().has_value());
    EXPECT_EQ(Json::Serialize(HashDateModel(std::nullopt, std::nullopt)),
              "{\"RefreshDate\":null,\"Hash\":null}");
}

TEST(SynchronizationDataModel, SetsTheTextLeavesOutAreNull)
{
    auto read = Json::Deserialize<Users::Bidirectional::SynchronizationDataModel>(
        "{\"colors\":{\"Hash\":\"c\",\"RefreshDate\":null},\"Styles\":null}");
    ASSERT_TRUE(read.Colors.has_value());
    EXPECT_EQ(read.Colors->Hash(), "c");
    EXPECT_FALSE(read.Styles.has_value());
    EXPECT_FALSE(read.Collections.has_value());
    EXPECT_FALSE(read.Stickers.has_value());
    EXPECT_EQ(Json::Serialize(Users::Bidirectional::SynchronizationDataModel{}),
              "{\"Collections\":null,\"Colors\":null,\"Styles\":null,\"Makeups\":null,\"HairGroups\":null,"
              "\"Stickers\":null}");
}

TEST(Enumerations, TravelAsNumbersAndKeepUnknownValues)
{
    using Balance::Currency;
    Balance::ExchangeRateModel rate;
    rate.SellableCurrency = Currency::Key;
    rate.PurchasedCurrency = Currency::ZUDA;
    EXPECT_EQ(Json::Serialize(rate), "{\"Id\":0,\"SellableCurrency\":2,\"PurchasedCurrency\":5,\"Ratio\":0}");

    // A currency the client does not know is read, kept and written back as it came.
    auto unknown = Json::Deserialize<Balance::ExchangeRateModel>("{\"SellableCurrency\":7}");
    EXPECT_EQ(static_cast<int>(unknown.SellableCurrency), 7);
    EXPECT_NE(Json::Serialize(unknown).find("\"SellableCurrency\":7"), std::string::npos);
    EXPECT_THROW(Json::Deserialize<Balance::ExchangeRateModel>("{\"SellableCurrency\":256}"), JsonException);

    using Common::Bidirectional::DeviceTypes;
    EXPECT_TRUE(HasFlag(DeviceTypes::Mobile, DeviceTypes::iOS | DeviceTypes::Android));
    EXPECT_FALSE(HasFlag(DeviceTypes::Mobile, DeviceTypes::WebGL));
    EXPECT_EQ(static_cast<uint32_t>(DeviceTypes::All), UINT32_MAX);
    EXPECT_TRUE(HasFlag(DeviceTypes::Tools, DeviceTypes::LudorEditor | DeviceTypes::UnitTest));
    EXPECT_EQ(Json::Deserialize<DeviceTypes>("16777216"), DeviceTypes::LudorEditor);
    EXPECT_EQ(Json::Serialize(DeviceTypes::All), "4294967295");

    using Common::Bidirectional::Language;
    EXPECT_EQ(Json::Deserialize<Language>("1"), Language::En);
    EXPECT_EQ(Json::Serialize(Language::Default), "1");
    EXPECT_EQ(EnumToString(Language::Default), "En");
}

TEST(SmallRecords, NullWhereTheRecordAllowsItAndAnErrorElsewhere)
{
    // An absent token is a normal reply of the nullable kind ...
    auto nullable =
        Json::Deserialize<Account::Responses::NullableAccessTokenResponse>("{\"AccessToken\":null}");
    EXPECT_FALSE(nullable.AccessToken.has_value());
    // ... and of the reply that should carry one: the server's text members may be null in any
    // record. A value member arriving null is an error naming it.
    auto token = Json::Deserialize<Account::Responses::AccountAccessTokenResponse>("{\"AccessToken\":null}");
    EXPECT_TRUE(token.AccessToken.IsNull());
    try
    {
        Json::Deserialize<Account::Responses::AccountDeletedResponse>("{\"AccountDeleted\":null}");
        ADD_FAILURE() << "a null truth value was read";
    }
    catch (const JsonException& e)
    {
        EXPECT_EQ(e.Path(), "AccountDeleted");
    }
    EXPECT_FALSE(Json::Deserialize<Storage::LoadFromStorageResponse>("{\"value\":null}").Value.has_value());

    // A sale without its map has an empty one; keys are item identifiers.
    auto sale = Json::Deserialize<FlashSales::FlashSaleModel>("{\"SaleType\":2}");
    EXPECT_TRUE(sale.DiscountedItems->IsEmpty());
    EXPECT_EQ(sale.SaleType, FlashSales::SaleType::Tattoos);
    auto priced = Json::Deserialize<FlashSales::FlashSaleModel>("{\"DiscountedItems\":{\"12\":90,\"3\":40}}");
    EXPECT_EQ(priced.DiscountedItems->At(12), 90);
    EXPECT_EQ(priced.DiscountedItems.begin()->first, 12); // the server's order
}

} // namespace
