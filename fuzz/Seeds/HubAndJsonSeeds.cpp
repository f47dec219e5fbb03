// Seeds of the hub and JSON targets: the wire records of the local server's catalogue and the
// hub messages that carry them, written by the system's own writers in both dialects.

#include "CatalogueFixtures.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Users/Requests/AnalyticsEventModel.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"
#include "Platform/Crypto/Gzip.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Text/Json.h"
#include "Seeds/SeedWriter.h"

#include <string>
#include <vector>

namespace Fuzz::Seeds
{

namespace
{

using namespace Drapo::Shared::Models;
using Platform::Net::HubMessage;
using Platform::Net::HubProtocol;
using Platform::Text::JsonOptions;
using Platform::Text::JsonValue;
namespace Json = Platform::Text::Json;

// Every member name of a JSON text, for the dictionaries.
void CollectNames(const JsonValue& value, SeedWriter& out, std::string_view dictionary)
{
    // Walks the tree depth first; texts, numbers, booleans and null add nothing and end the walk.
    // An object member gives a word with its quotes and colon, such as "Name":, and then its value
    // is searched the same way.
    if (value.GetKind() == JsonValue::Kind::Object)
        for (const auto& [name, member] : value.AsObject())
        {
            out.Word(dictionary, "\"" + name + "\":");
            CollectNames(member, out, dictionary);
        }
    else if (value.GetKind() == JsonValue::Kind::Array)
        for (const auto& element : value.AsArray())
            CollectNames(element, out, dictionary);
}

// Writes a record in both dialects and hands each parsed text to the three-argument overload
// above. A name spelled alike in both ends up in the dictionary once.
template <typename T>
void CollectNames(const T& record, SeedWriter& out)
{
    for (JsonOptions options : {JsonOptions::Declared(), JsonOptions::Hub()})
        CollectNames(JsonValue::Parse(Json::Serialize(record, options)), out, "json");
}

struct Samples
{
    Dressup::Bidirectional::ShortClothesModel item;
    Users::Responses::InitializationResponse startUp;
    Users::Responses::UpdateLanguageResponse language;
    Users::Requests::AnalyticsEventModel event;
};

Samples MakeSamples()
{
    const auto fixtures = DevServer::CatalogueFixtures::Generate(3);
    Samples samples;
    // The dereferences here and below count on the fixtures having filled these lists, and front
    // also needs at least one item of clothing.
    samples.item = fixtures.Clothes.Clothes->front();

    auto& startUp = samples.startUp;
    startUp.Categories = *fixtures.Categories.Items;
    startUp.Clothes = *fixtures.Clothes.Clothes;
    startUp.Collections = *fixtures.Collections.Items;
    startUp.Colors = *fixtures.Colors.Items;
    startUp.Styles = *fixtures.Styles.Items;
    startUp.Makeups = *fixtures.Makeups.Items;
    startUp.HairGroups = *fixtures.HairGroups.Items;
    startUp.Stickers = *fixtures.Stickers.Items;
    startUp.SkinTones = *fixtures.SkinTones.Items;
    startUp.Levels = *fixtures.Levels.Items;
    startUp.Brands = fixtures.Brands;
    startUp.OwnedHairIds = std::vector<int>{1, 2};

    auto& language = samples.language;
    language.Categories = *fixtures.Categories.Items;
    language.Makeups = *fixtures.Makeups.Items;
    language.TattooCollections = fixtures.TattooCollections;
    language.TattooLocations = fixtures.TattooLocations;

    auto& event = samples.event;
    event.Name = std::string("level_up");
    // 07:08:09 at two hours ahead of UTC, so the instant is 05:08:09 UTC.
    event.Time = Platform::DateTimeOffset(Platform::DateTime(2024, 5, 6, 7, 8, 9), Platform::TimeSpan(2, 0, 0));
    Platform::Text::JsonObject data;
    data.Set("level", 7);
    data.Set("currency", "coin");
    data.Set("ratio", 0.25);
    data.Set("items", Platform::Text::JsonArray{1, "two", nullptr, true});
    event.Data = data;
    return samples;
}

// Takes its own copy, so the caller's record keeps its separator. The last byte is dropped without
// a look, so the record must not be empty and has to end in the 0x1E that closes a hub record.
std::string WithoutSeparator(std::string record)
{
    record.pop_back();
    return record;
}

void WriteHubWords(SeedWriter& out)
{
    for (const char* name : {"type", "invocationId", "target", "arguments", "streamIds", "item", "result", "error",
                             "allowReconnect", "protocol", "version"})
    {
        // Each name goes in twice, as a key with quotes and colon and bare, so that a mutation can
        // also place it elsewhere.
        out.Word("hub", std::string("\"") + name + "\":");
        out.Word("hub", name);
    }
    // A doubled backslash puts the escape itself into the word, so the first token is six
    // characters, a high surrogate without its partner; the single-backslash hex forms are raw
    // bytes. C0 80 is an overlong zero, ED A0 80 an encoded surrogate, and F4 90 80 80 would be
    // U+110000, one past the last code point. 4294967297 is 2^32 + 1, which cut to 32 bits would
    // read as 1.
    for (const char* token : {"\\ud800", "\\udbff\\udfff", "\\udc00", "\\u0000", "\\u001e", "\\ud83d\\ude00", "\\\"",
                              "\\\\", "\\/", "\\b\\f\\n\\r\\t", "\x1e", "{}", "[]", "null", "true", "false", "\"json\"",
                              "4294967297", "-1", "1e400", "-0.0e-0", "2147483648", "1.0", "\xC0\x80", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xEF\xBB\xBF"})
        out.Word("hub", token);
}

void WriteJsonWords(SeedWriter& out)
{
    // Several numbers sit at a limit: 9223372036854775807 is the largest signed 64-bit value and
    // 18446744073709551615 the largest unsigned one, each followed by its successor. 1e400 is too
    // large for a double and -1e-400 too small to be told from zero. C3 A9 is valid UTF-8, ED A0
    // 80 is not.
    for (const char* token : {"{", "}", "[", "]", ":", ",", "\"\"", "null", "true", "false", "0", "-0", "1e308",
                              "1e400", "-1e-400", "9223372036854775807", "9223372036854775808",
                              "18446744073709551615", "18446744073709551616", "0.1", "1E+2", "\\u0000", "\\ud800",
                              "\\udc00", "\\ud83d\\ude00", "\\\"", "\\\\", "\\n", "\xEF\xBB\xBF", "\xC3\xA9",
                              "\xED\xA0\x80", "\"0001-01-01T00:00:00\"", "\"9999-12-31T23:59:59.9999999Z\"",
                              "\"+01:00\"", "\"00000000-0000-0000-0000-000000000000\"", "\"AA==\""})
        out.Word("json", token);
}

} // namespace

void WriteHubAndJsonSeeds(SeedWriter& out)
{
    const Samples samples = MakeSamples();
    CollectNames(samples.item, out);
    CollectNames(samples.startUp, out);
    CollectNames(samples.language, out);
    CollectNames(samples.event, out);
    WriteHubWords(out);
    WriteJsonWords(out);

    // Records, read by the JSON value and record targets (one leading byte: which record).
    struct Text
    {
        std::string name;
        // 0 is the clothing item, 1 the start-up reply, 2 the language reply and 3 the analytics
        // event.
        uint8_t record;
        std::string json;
    };
    std::vector<Text> texts;
    // The dialect is part of the name because SeedWriter refuses a second seed of the same name in
    // one target.
    for (auto [dialect, options] : {std::pair{"declared", JsonOptions::Declared()}, std::pair{"hub", JsonOptions::Hub()}})
    {
        texts.push_back({std::string("clothes-item-") + dialect, 0, Json::Serialize(samples.item, options)});
        texts.push_back({std::string("start-up-reply-") + dialect, 1, Json::Serialize(samples.startUp, options)});
        texts.push_back({std::string("language-reply-") + dialect, 2, Json::Serialize(samples.language, options)});
        texts.push_back({std::string("analytics-event-") + dialect, 3, Json::Serialize(samples.event, options)});
    }
    texts.push_back({"empty-object", 0, "{}"});
    texts.push_back({"nulls", 1, R"({"Categories":null,"Clothes":[null],"Balance":null})"});
    for (const auto& text : texts)
    {
        // The record target gets the choice byte in front and the value target the bare JSON:
        // language-reply-hub starts with byte 2 in one folder and with a brace in the other.
        out.Seed("fuzz_json_records", text.name, text.record, text.json);
        out.Seed("fuzz_json_value", text.name, text.json);
    }
    // Raised before use, so the seeds are value-1 to value-7; the sixth repeats the key a within
    // one object.
    int count = 0;
    for (const char* value : {"0", "-12.5e-3", "18446744073709551615", "\"\\ud83d\\ude00 \\u00e9\"", "[[[[]]]]",
                              R"({"a":{"b":[1,2,{"c":null}]},"a":true})", "  true  "})
        out.Seed("fuzz_json_value", "value-" + std::to_string(++count), value);

    // The start-up reply compressed (0: the gzip bytes, 1: the JSON inside, 2: the value's JSON).
    using CompressedReply = Compressed<Users::Responses::InitializationResponse>;
    const std::string inside = Json::Serialize(samples.startUp, CompressedReply::Settings);
    const auto gzip = Platform::Crypto::GzipCompress(inside);
    out.Seed("fuzz_compressed", "gzip-bytes", 0, std::string_view(reinterpret_cast<const char*>(gzip.data()), gzip.size()));
    out.Seed("fuzz_compressed", "json-inside", 1, inside);
    out.Seed("fuzz_compressed", "hub-value", 2, Json::Serialize(CompressedReply(samples.startUp), JsonOptions::Hub()));
    out.Seed("fuzz_compressed", "hub-value-null", 2, R"({"compressedValue":null})");

    // Hub messages of every type, with the records above as payloads.
    const std::string itemJson = Json::Serialize(samples.item, JsonOptions::ServerHub());
    // The event, an argument of an invocation, is written with Hub, while the item and the
    // compressed reply, carried by a stream item and a completion, use ServerHub.
    const std::string eventJson = Json::Serialize(samples.event, JsonOptions::Hub());
    const std::string compressedJson = Json::Serialize(CompressedReply(samples.startUp), JsonOptions::ServerHub());
    // The order matters: the stream joins the records as listed, and the first-records seed picks
    // entries 0 and 3 by index, the handshake request and the first invocation. Arguments and
    // results are passed as JSON text already written, so "7" is a number here.
    std::vector<std::pair<std::string, std::string>> records = {
        {"handshake-request", HubProtocol::FormatHandshakeRequest()},
        {"handshake-accept", HubProtocol::FormatHandshakeResponse(std::nullopt)},
        {"handshake-refusal", HubProtocol::FormatHandshakeResponse("Requested protocol 'xml' is not available.")},
        {"invocation", HubProtocol::Format(HubMessage::Invocation("1", "CollectEvents", {eventJson}))},
        {"invocation-no-answer", HubProtocol::Format(HubMessage::Invocation(std::nullopt, "OnLevelUp", {"7", "null"}))},
        {"stream-invocation", HubProtocol::Format(HubMessage::Invocation("2", "Upload", {}, {"s1", "s2"}))},
        {"stream-item", HubProtocol::Format(HubMessage::StreamItemOf("s1", itemJson))},
        {"completion-result", HubProtocol::Format(HubMessage::CompletionWithResult("1", compressedJson))},
        {"completion-error", HubProtocol::Format(HubMessage::CompletionWithError("1", "An unexpected error occurred"))},
        {"completion-empty", HubProtocol::Format(HubMessage::CompletionEmpty("3"))},
        {"ping", HubProtocol::Format(HubMessage::Ping())},
        {"close", HubProtocol::Format(HubMessage::Close("Server timeout elapsed", true))},
    };
    // Written by hand, so it has to bring its own 0x1E, which WithoutSeparator later removes. It
    // cancels invocation 2, the streaming one above.
    records.push_back({"cancel", "{\"type\":5,\"invocationId\":\"2\"}\x1e"});
    // The escaped id is the digit 1, so it equals the id of the completions with a result and with
    // an error once it is decoded.
    records.push_back({"escapes", "{\"type\":3,\"invocationId\":\"\\u0031\",\"error\":\"caf\\u00e9 \\ud83d\\ude00\"}\x1e"});
    std::string stream;
    for (const auto& [name, record] : records)
    {
        // Alone, a record goes in without its separator; in the stream the separators stay, since
        // they mark where one record ends.
        out.Seed("fuzz_hub_messages", name, WithoutSeparator(record));
        stream += record;
    }

    // The same records as one stream, in frames cut in a few ways (see HubRecordsFuzzer.cpp).
    out.Seed("fuzz_hub_records", "one-frame-large-limit", 0xC0, stream);
    // More than one byte leads here, so the header is joined by hand and the Seed overload without
    // a leading byte is used.
    out.Seed("fuzz_hub_records", "cut-small-limit", std::string("\x43\x05\x40\xff") + stream);
    out.Seed("fuzz_hub_records", "cut-views", std::string("\x98\x01\x01\x02\x03\x05\x08\x0d\x15") + stream);
    out.Seed("fuzz_hub_records", "first-records", std::string("\x82\x1f\x00") + records[0].second + records[3].second);
}

} // namespace Fuzz::Seeds
