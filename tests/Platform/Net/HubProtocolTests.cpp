#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/HubRecordReader.h"
#include "Platform/Text/Json.h"

#include <optional>
#include <string>
#include <vector>

using namespace Platform::Net;

namespace
{

const std::string RS(1, HubProtocol::RecordSeparator);

TEST(HubProtocolTest, FormatsEveryMessageByteForByte)
{
    const std::pair<HubMessage, std::string> cases[] = {
        {HubMessage::Invocation("0", "Echo", {R"({"a":1})"}), R"({"type":1,"invocationId":"0","target":"Echo","arguments":[{"a":1}]})"},
        {HubMessage::Invocation("3", "VerifyAccess", {}), R"({"type":1,"invocationId":"3","target":"VerifyAccess","arguments":[]})"},
        {HubMessage::Invocation("4", "Upload", {R"({"length":5})"}, {"5"}),
         R"({"type":1,"invocationId":"4","target":"Upload","arguments":[{"length":5}],"streamIds":["5"]})"},
        {HubMessage::Invocation(std::nullopt, "ChunkReceived", {"32768"}), R"({"type":1,"target":"ChunkReceived","arguments":[32768]})"},
        {HubMessage::StreamItemOf("5", "\"AAE=\""), R"({"type":2,"invocationId":"5","item":"AAE="})"},
        {HubMessage::CompletionWithResult("0", "[1,2]"), R"({"type":3,"invocationId":"0","result":[1,2]})"},
        {HubMessage::CompletionWithError("0", "say \"no\""), R"({"type":3,"invocationId":"0","error":"say \"no\""})"},
        {HubMessage::CompletionEmpty("5"), R"({"type":3,"invocationId":"5"})"},
        {HubMessage::Ping(), R"({"type":6})"},
        {HubMessage::Close("bye", true), R"({"type":7,"error":"bye","allowReconnect":true})"},
        {HubMessage::Close(std::nullopt, false), R"({"type":7})"},
    };
    for (const auto& [message, expected] : cases)
    {
        SCOPED_TRACE(expected);
        EXPECT_EQ(HubProtocol::Format(message), expected + RS);
        // And back: parsing what was formatted gives the same message.
        auto text = HubProtocol::Format(message);
        auto parsed = HubProtocol::Parse(std::string_view(text).substr(0, text.size() - 1));
        EXPECT_EQ(parsed.Type, message.Type);
        EXPECT_EQ(parsed.InvocationId, message.InvocationId);
        EXPECT_EQ(parsed.Target, message.Target);
        EXPECT_EQ(parsed.Arguments, message.Arguments);
        EXPECT_EQ(parsed.StreamIds, message.StreamIds);
        EXPECT_EQ(parsed.Result, message.Result);
        EXPECT_EQ(parsed.Error, message.Error);
        EXPECT_EQ(parsed.AllowReconnect, message.AllowReconnect);
    }
    EXPECT_EQ(HubProtocol::FormatHandshakeRequest(), R"({"protocol":"json","version":1})" + RS);
    EXPECT_EQ(HubProtocol::FormatHandshakeResponse(std::nullopt), "{}" + RS);
    EXPECT_EQ(HubProtocol::FormatHandshakeResponse("no"), R"({"error":"no"})" + RS);
}

TEST(HubProtocolTest, PassesPayloadsOnAsTheServerWroteThem)
{
    // Number spelling and member order survive: readers and checksums see what the server sent.
    auto completion = HubProtocol::Parse(R"( { "type" : 3, "invocationId":"7", "result" : {"b":1.50,"a":[1,2e3,"x\"]"]} } )");
    EXPECT_EQ(completion.Result, R"({"b":1.50,"a":[1,2e3,"x\"]"]})");

    auto invocation = HubProtocol::Parse(R"({"target":"Tar\"get\u00e9","arguments":[ 1 , {"k":null} ,"s"],"type":1,"extra":{"x":[1,{"y":"}"}]}})");
    EXPECT_EQ(invocation.KnownType(), HubMessageType::Invocation);
    EXPECT_EQ(invocation.Target, "Tar\"get\xc3\xa9");
    EXPECT_FALSE(invocation.InvocationId);
    EXPECT_EQ(invocation.Arguments, (std::vector<std::string>{"1", R"({"k":null})", "\"s\""}));

    // A result of null is a result; no result member is none.
    EXPECT_EQ(HubProtocol::Parse(R"({"type":3,"invocationId":"1","result":null})").Result, "null");
    EXPECT_FALSE(HubProtocol::Parse(R"({"type":3,"invocationId":"1"})").Result);
    // A type this side does not know keeps its number.
    EXPECT_EQ(HubProtocol::Parse(R"({"type":99,"whatever":[]})").Type, 99);
}

TEST(HubProtocolTest, RefusesBrokenMessagesWithoutQuotingThem)
{
    for (const char* record : {"not json", "[1]", R"({"type":"1"})", "{}", R"({"type":1.5})", R"({"type":3})",
                               R"({"type":3,"invocationId":1})", R"({"type":3,"invocationId":"1","result":1,"error":"x"})",
                               R"({"type":1,"invocationId":"1","target":"x","arguments":{}})", R"({"type":1,"arguments":[]})",
                               R"({"type":1,"target":"x","streamIds":[1]})", R"({"type":7,"allowReconnect":"yes"})",
                               R"({"type":2,"invocationId":"s3cr3t-token"} trailing)"})
    {
        SCOPED_TRACE(record);
        try
        {
            HubProtocol::Parse(record);
            ADD_FAILURE() << "parsed";
        }
        catch (const Platform::FormatException& e)
        {
            EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos);
        }
    }
    EXPECT_THROW(HubProtocol::ParseHandshakeResponse("{"), Platform::FormatException);
    EXPECT_EQ(HubProtocol::ParseHandshakeResponse(R"({"error":"refused","minorVersion":0})"), "refused");
    EXPECT_FALSE(HubProtocol::ParseHandshakeResponse(R"({"minorVersion":0})"));
}

// What the text layer refuses reaches the caller as the codec's own error, and a number is never
// cut down to fit: 2^32 + 6 would read as 6 (a ping), 2^32 + 1 as version 1.
TEST(HubProtocolTest, RefusesLoneSurrogatesAndNumbersOutsideTheirRange)
{
    for (const char* record :
         {R"({"type":3,"invocationId":"0","result":"\ud800"})", R"({"type":3,"invocationId":"0","error":"\udc00x"})",
          R"({"type":1,"target":"Hello\ud800","arguments":[]})", R"({"type":1,"target":"x","arguments":[["\ud800"]]})",
          R"({"type":6,"\ud800":1})", R"({"type":4294967302})", R"({"type":-4294967290})",
          R"({"type":18446744073709551622})"})
    {
        SCOPED_TRACE(record);
        EXPECT_THROW(HubProtocol::Parse(record), Platform::FormatException);
    }
    EXPECT_EQ(HubProtocol::Parse(R"({"type":6})").KnownType(), HubMessageType::Ping);

    for (const char* handshake : {R"({"protocol":"json","version":4294967297})",
                                  R"({"protocol":"json","version":-4294967295})",
                                  R"({"protocol":"json","version":18446744073709551617})",
                                  R"({"protocol":"json\ud800","version":1})"})
    {
        SCOPED_TRACE(handshake);
        EXPECT_THROW(HubProtocol::ParseHandshakeRequest(handshake), Platform::FormatException);
    }
    EXPECT_EQ(HubProtocol::ParseHandshakeRequest(R"({"protocol":"json","version":1})").Version, 1);
    EXPECT_THROW(HubProtocol::ParseHandshakeResponse(R"({"error":"\ud800"})"), Platform::FormatException);
}

TEST(HubRecordReaderTest, CutsRecordsAtTheSeparatorAcrossFrames)
{
    HubRecordReader reader;
    // Two records in one frame, then one split over two frames.
    reader.Append("{}" + RS + R"({"type":6})" + RS + R"({"type":3,"invo)");
    EXPECT_EQ(reader.Next(), "{}");
    EXPECT_EQ(reader.Next(), R"({"type":6})");
    EXPECT_FALSE(reader.Next());
    reader.Append(R"(cationId":"1"})" + RS);
    EXPECT_EQ(reader.Next(), R"({"type":3,"invocationId":"1"})");
    EXPECT_FALSE(reader.Next());
    EXPECT_EQ(reader.Pending(), 0u);

    // A peer that never ends its record cannot fill memory, also when the bytes that pass the
    // limit end an earlier record first, or come after records not yet taken.
    HubRecordReader small(16);
    small.Append("0123456789");
    EXPECT_THROW(small.Append("0123456789"), Platform::FormatException);
    HubRecordReader first(16);
    EXPECT_THROW(first.Append("{}" + RS + std::string(17, 'x')), Platform::FormatException);
    HubRecordReader later(16);
    later.Append("0123456789" + RS + "0123456789" + RS + "0123456789");
    EXPECT_THROW(later.Append("0123456789"), Platform::FormatException);
    HubRecordReader within(16);
    within.Append(std::string(16, 'x') + RS + std::string(16, 'y'));
    EXPECT_EQ(within.Next(), std::string(16, 'x'));
    EXPECT_EQ(within.Pending(), 16u);
}

} // namespace

namespace
{

TEST(HubProtocolTest, ChecksPayloadTextsStrictly)
{
    for (const char* valid : {"0", "-0", "12.50", "-1.5e+10", "1E5", "true", "null", "\"\"", " \"a\\u00e9\\n\\\"\" ",
                              "[]", "{}", R"({"a":[1,{"b":null}],"c":"\u2603"})", "\"\xc3\xa9\xe2\x98\x83\xf0\x9f\x98\x80\""})
        EXPECT_TRUE(HubProtocol::IsJsonValue(valid)) << valid;
    for (const char* invalid : {"", " ", "01", "1.", ".5", "+1", "1e", "tru", "nul", "\"open", "\"a\\x\"", "\"\\u12G4\"",
                                "\"tab\there\"", "[1,]", "{\"a\"}", "{\"a\":1,}", "{a:1}", "1 2", "[1] x", "'s'",
                                "\"\xc3\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xff\""})
        EXPECT_FALSE(HubProtocol::IsJsonValue(invalid)) << invalid;
    // Nesting is bounded (the text layer's one bound of 256), so a hostile payload cannot exhaust
    // the stack.
    EXPECT_TRUE(HubProtocol::IsJsonValue(std::string(256, '[') + std::string(256, ']')));
    EXPECT_FALSE(HubProtocol::IsJsonValue(std::string(257, '[') + std::string(257, ']')));
    EXPECT_FALSE(HubProtocol::IsJsonValue(std::string(100000, '[') + std::string(100000, ']')));
}

} // namespace

namespace
{

std::optional<HubMessage> TryParse(std::string_view record)
{
    try
    {
        return HubProtocol::Parse(record);
    }
    catch (const Platform::FormatException&)
    {
        return std::nullopt;
    }
}

void ExpectSameMessage(const std::optional<HubMessage>& actual, const std::optional<HubMessage>& expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_EQ(actual->Type, expected->Type);
    EXPECT_EQ(actual->InvocationId, expected->InvocationId);
    EXPECT_EQ(actual->Target, expected->Target);
    EXPECT_EQ(actual->Arguments, expected->Arguments);
    EXPECT_EQ(actual->StreamIds, expected->StreamIds);
    EXPECT_EQ(actual->Result, expected->Result);
    EXPECT_EQ(actual->Error, expected->Error);
    EXPECT_EQ(actual->Item, expected->Item);
    EXPECT_EQ(actual->AllowReconnect, expected->AllowReconnect);
}

std::string Nested(int depth, const std::string& inner)
{
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// The usual records (a call's answer, a call) are read without the full parse: each must read to
// the message the full parse makes of the same record, and fail where it fails. A blank before a
// record sends it through the full parse.
TEST(HubProtocolTest, UsualRecordsReadAsTheFullParseReadsThem)
{
    const std::string values[] = {
        "0", "-0", "12.50", "-12345678901234567", "123456789012345678", "1e5", "true", "false", "null", "\"\"",
        R"({"a":[1,2.5,"x\"y\\z\/\b\f\n\r\t"],"b":{},"c":[]})", "{ \"a\" : [ 1 , 2 ] }", "\"\xc2\x80\xdf\xbf\"",
        "\"\xe0\xa0\x80\xed\x9f\xbf\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\"", "\"a\\u00e9\"", "\"\\ud800\"",
        Nested(64, "1"), Nested(65, "1"), Nested(255, "1"), Nested(256, "1"), std::string(5000, '7'),
        // Not one value: every one of these fails both ways.
        "[1,]", "tru", "01", "1.", "\"open", "\"\xc3\"", "\"\xe0\x9f\xbf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"",
        "\"\xc0\xaf\"", "\"tab\there\"", "{\"a\"}", "[1 2]", "1 ", " 1", "",
    };
    std::vector<std::string> records;
    for (const auto& value : values)
    {
        records.push_back(R"({"type":3,"invocationId":"7","result":)" + value + "}");
        records.push_back(R"({"type":1,"invocationId":"7","target":"Echo","arguments":[)" + value + "]}");
        records.push_back(R"({"type":1,"invocationId":"7","target":"Echo","arguments":[1,)" + value + ",\"x\"]}");
    }
    for (const char* record :
         {R"({"type":3,"invocationId":"7"})", R"({"type":3,"invocationId":""})", R"({"type":3,"invocationId":"a\"b"})",
          R"({"type":3,"invocationId":"7","result":1,"error":"x"})", R"({"type":3,"invocationId":"7","error":"no"})",
          R"({"type":3,"invocationId":"7","result":1}x)", R"({"type":3,"invocationId":"7"}})",
          "{\"type\":3,\"invocationId\":\"\x01\"}", "{\"type\":3,\"invocationId\":\"\xc3\xa9\"}",
          R"({"type":1,"invocationId":"7","target":"Echo","arguments":[]})",
          R"({"type":1,"invocationId":"7","target":"","arguments":[]})",
          R"({"type":1,"invocationId":"7","target":"Tar\"get","arguments":[]})",
          R"({"type":1,"invocationId":"7","target":"Echo","arguments":[1],"streamIds":["8"]})",
          R"({"type":1,"invocationId":"7","target":"Echo","arguments":[1]}])",
          R"({"type":1,"invocationId":"7","target":"Echo","arguments":[1})",
          R"({"type":2,"invocationId":"8","item":5})", R"({"type":7,"error":"x","allowReconnect":true})"})
        records.emplace_back(record);

    // Each record is also read into the message the record before it was read into.
    HubMessage kept;
    for (const auto& record : records)
    {
        SCOPED_TRACE(record.substr(0, 120));
        ExpectSameMessage(TryParse(record), TryParse(" " + record));
        try
        {
            HubProtocol::ParseInto(record, kept);
            ExpectSameMessage(kept, TryParse(record));
        }
        catch (const Platform::FormatException&)
        {
            EXPECT_FALSE(TryParse(record));
        }
        const auto completion = HubProtocol::ParseUsualCompletion(record);
        if (!completion)
            continue;
        const auto full = TryParse(" " + record);
        ASSERT_TRUE(full);
        EXPECT_EQ(completion->InvocationId, full->InvocationId);
        EXPECT_EQ(completion->Result ? std::optional<std::string>(*completion->Result) : std::nullopt, full->Result);
    }
    // The usual forms are taken without the full parse.
    EXPECT_TRUE(HubProtocol::ParseUsualCompletion("{\"type\":3,\"invocationId\":\"7\",\"result\":{\"a\":[1,\"\xc3\xa9\\n\"]}}"));
    EXPECT_TRUE(HubProtocol::ParseUsualCompletion(R"({"type":3,"invocationId":"7"})"));
    EXPECT_FALSE(HubProtocol::ParseUsualCompletion(R"({"type":3,"invocationId":"7","error":"no"})"));

    // Payload texts: the quick answer is the text layer's answer.
    for (const auto& value : values)
    {
        SCOPED_TRACE(value.substr(0, 120));
        EXPECT_EQ(HubProtocol::IsJsonValue(value), Platform::Text::Json::IsValid(value));
        EXPECT_EQ(HubProtocol::IsJsonValue(" [" + value + "] "), Platform::Text::Json::IsValid(" [" + value + "] "));
    }
}

// Long texts are scanned many bytes at a time: a byte that is not plain is found wherever it
// stands in the run, and the text is judged as the text layer and the full parse judge it.
TEST(HubProtocolTest, JudgesALongStringByEachByteWhereverItStands)
{
    for (const std::string inserted : {"\\\"", "\\n", "\\u00e9", "\t", "\x01", "\xc3\xa9", "\xc3", "\xff", "\x7f", "\""})
        for (size_t at = 0; at <= 40; ++at)
        {
            const std::string value = "\"" + std::string(at, 'a') + inserted + std::string(40 - at, 'b') + "\"";
            SCOPED_TRACE(value);
            EXPECT_EQ(HubProtocol::IsJsonValue(value), Platform::Text::Json::IsValid(value));
            const std::string record = R"({"type":3,"invocationId":"7","result":)" + value + "}";
            const auto full = TryParse(record);
            if (const auto completion = HubProtocol::ParseUsualCompletion(record))
            {
                ASSERT_TRUE(full);
                EXPECT_EQ(std::string(*completion->Result), full->Result);
            }
        }
}

TEST(HubProtocolTest, WritesACallInPlaceAsItFormatsIt)
{
    struct Case
    {
        const char* id;
        const char* target;
        std::optional<std::string> argument;
        std::optional<std::string> streamId;
    };
    const Case cases[] = {
        {"0", "Echo", R"({"a":1})", std::nullopt},
        {"12", "VerifyAccess", std::nullopt, std::nullopt},
        {"4", "Upload", R"({"length":5})", "5"},
        {"9", "Tar\"get\xc3\xa9\n", "\"x\"", std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.target);
        std::string text = "kept";
        HubProtocol::AppendInvocation(text, c.id, c.target, c.argument, c.streamId);
        std::vector<std::string> arguments;
        if (c.argument)
            arguments.push_back(*c.argument);
        std::vector<std::string> streamIds;
        if (c.streamId)
            streamIds.push_back(*c.streamId);
        EXPECT_EQ(text, "kept" + HubProtocol::Format(HubMessage::Invocation(c.id, c.target, arguments, streamIds)));
    }
}

} // namespace
