// Values carried as the gzip of their JSON: both sides computed once, the declared names inside
// the bytes on any transport, and bad bytes failing only the read of their own value.

#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Balance/MerchandisesResponse.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Text/Json.h"
#include "Support/ScopedSetting.h"

#include <gtest/gtest.h>

using namespace Drapo::Shared::Models;
using namespace Platform;
using namespace Platform::Text;

namespace
{

Balance::BalanceModel Wallet(int coins)
{
    Balance::BalanceModel wallet;
    wallet.ProfileId = 7;
    wallet.Coins = coins;
    return wallet;
}

// A record that carries a compressed value beside plain members, as a hub reply does.
struct Envelope
{
    int Before = 0;
    Compressed<Balance::BalanceModel> Payload;
    int After = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Before", &Envelope::Before),
            Field("Payload", &Envelope::Payload),
            Field("After", &Envelope::After),
        };
    }
};

TEST(Compressed, ValuesSurviveCompressionAndUseDeclaredNamesInside)
{
    EXPECT_EQ(
        Compressed<Balance::BalanceModel>::Decompress(Compressed<Balance::BalanceModel>::Compress(Wallet(12)))
            .Coins,
        12);
    Balance::MerchandisesResponse empty;
    auto emptyBack = Compressed<Balance::MerchandisesResponse>::Decompress(
        Compressed<Balance::MerchandisesResponse>::Compress(empty));
    EXPECT_TRUE(emptyBack.Merchandises.empty());

    // On the hub only the wrapper's one member is camel-cased; the text inside keeps its names.
    Compressed<Balance::BalanceModel> sent(Wallet(3));
    const std::string hub = Json::Serialize(sent, JsonOptions::Hub());
    ASSERT_EQ(hub.rfind("{\"compressedValue\":\"", 0), 0u) << hub;
    ASSERT_EQ(hub.back(), '}');
    const std::string base64 = hub.substr(20, hub.size() - 22);
    const std::vector<uint8_t> bytes = Crypto::Base64Decode(base64);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x1F); // a gzip stream
    EXPECT_EQ(bytes[1], 0x8B);
    EXPECT_EQ(
        Compressed<>::DecompressJson(bytes),
        "{\"ProfileId\":7,\"Diamonds\":0,\"Coins\":3,\"Keys\":0,\"Tapjoy\":0,\"IronSource\":0,\"Zuda\":0,"
        "\"TapResearch\":0}");

    // The receiver decodes at its first read of the value, once.
    auto received = Json::Deserialize<Compressed<Balance::BalanceModel>>(hub);
    auto first = received.Value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Coins, 3);
    EXPECT_EQ(received.Value(), first);
}

TEST(Compressed, EitherSideWrittenDropsTheOther)
{
    Compressed<Balance::BalanceModel> value(Wallet(1));
    const auto oldBytes = *value.CompressedValue(); // computed from the value and kept
    EXPECT_EQ(&*value.CompressedValue(), &*value.CompressedValue());

    value.SetCompressedValue(Compressed<Balance::BalanceModel>::Compress(Wallet(2)));
    EXPECT_EQ(value.Value()->Coins, 2); // the new bytes, not the old value

    value.SetValue(Wallet(5));
    EXPECT_NE(*value.CompressedValue(), oldBytes);
    EXPECT_EQ(Compressed<Balance::BalanceModel>::Decompress(*value.CompressedValue()).Coins, 5);

    // An empty wrapper reads as empty on both sides and travels as null.
    Compressed<Balance::BalanceModel> empty;
    EXPECT_EQ(empty.Value(), nullptr);
    EXPECT_FALSE(empty.CompressedValue().has_value());
    EXPECT_EQ(Json::Serialize(empty), "{\"CompressedValue\":null}");
    EXPECT_EQ(Json::Deserialize<Compressed<Balance::BalanceModel>>("{\"compressedvalue\":null}").Value(),
              nullptr);
}

TEST(Compressed, AcceptsAnyConformingGzipStream)
{
    // Made by the gzip tool at level 9 with a file name in its header; the text inside has a
    // member in another letter case and one the record does not know.
    const std::string text =
        "{\"Payload\":{\"CompressedValue\":"
        "\"H4sICIAAkmUCA3BheWxvYWQuanNvbgCrVnLOz8wrVrIy1lHKTq0EMgx1lELzsvPyy/OUrKINY2sB4z4VlSIAAAA=\"}}";
    auto value = Json::Deserialize<Envelope>(text).Payload.Value();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Coins, 3);
    EXPECT_EQ(value->Keys, 1);
}

TEST(Compressed, BadPayloadsFailOnlyTheReadOfTheirValue)
{
    const std::string notGzip = Crypto::Base64Encode(std::string_view("{\"Coins\":3}"));
    const std::string notJson = Crypto::Base64Encode(Compressed<>::CompressJson("[1,2"));
    const std::string wrongShape = Crypto::Base64Encode(Compressed<>::CompressJson("{\"Coins\":\"many\"}"));
    struct
    {
        std::string Payload;
        bool JsonError; // else the decoder's error
    } rows[] = {
        {"\"" + notGzip + "\"", false},
        {"\"not base64!\"", false},
        {"\"" + notJson + "\"", true},
        {"\"" + wrongShape + "\"", true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.Payload);
        // The message around the value reads whole.
        Envelope read = Json::Deserialize<Envelope>(
            "{\"Before\":1,\"Payload\":{\"CompressedValue\":" + row.Payload + "},\"After\":2}");
        EXPECT_EQ(read.Before, 1);
        EXPECT_EQ(read.After, 2);
        // Every read of the value fails the same way: nothing is kept.
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            if (row.JsonError)
                EXPECT_THROW(read.Payload.Value(), JsonException);
            else
                EXPECT_THROW(read.Payload.Value(), Crypto::InvalidDataException);
        }
        // A value written afterwards replaces the bad bytes.
        read.Payload.SetValue(Wallet(4));
        EXPECT_EQ(read.Payload.Value()->Coins, 4);
    }
}

TEST(Compressed, RefusesTextsBeyondTheBound)
{
    EXPECT_EQ(Compressed<>::MaxJsonBytes(), size_t{64} * 1024 * 1024);

    const auto bytes = Compressed<Balance::BalanceModel>::Compress(Wallet(1));
    const size_t textSize = Compressed<>::DecompressJson(bytes).size();
    {
        Support::ScopedSetting<size_t> bound(Compressed<>::MaxJsonBytes, Compressed<>::SetMaxJsonBytes,
                                             textSize);
        Compressed<Balance::BalanceModel> fits;
        fits.SetCompressedValue(bytes);
        EXPECT_EQ(fits.Value()->Coins, 1);
    }
    Support::ScopedSetting<size_t> bound(Compressed<>::MaxJsonBytes, Compressed<>::SetMaxJsonBytes,
                                         textSize - 1);
    Compressed<Balance::BalanceModel> tooLarge;
    tooLarge.SetCompressedValue(bytes);
    EXPECT_THROW(tooLarge.Value(), Crypto::InvalidDataException);
}

} // namespace
