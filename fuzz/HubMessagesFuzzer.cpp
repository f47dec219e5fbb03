// The hub's messages and handshakes, one record each (the input without its separator).
//
// A record either parses or is refused with FormatException. A parsed message written again
// (the form both sides send) parses to the same message. The payload check agrees with the text
// layer's parse on what is one JSON value.

#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Text/JsonException.h"
#include "Platform/Text/JsonValue.h"
#include "Support/FuzzSupport.h"

#include <string>

namespace
{

using Platform::Net::HubMessage;
using Platform::Net::HubProtocol;

bool SameMessage(const HubMessage& a, const HubMessage& b)
{
    return a.Type == b.Type && a.InvocationId == b.InvocationId && a.Target == b.Target &&
           a.Arguments == b.Arguments && a.StreamIds == b.StreamIds && a.Item == b.Item && a.Result == b.Result &&
           a.Error == b.Error && a.AllowReconnect == b.AllowReconnect;
}

bool ParsesAsOneValue(std::string_view text)
{
    try
    {
        (void)Platform::Text::JsonValue::Parse(text);
        return true;
    }
    catch (const Platform::Text::JsonException&)
    {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view record = Fuzz::AsText(data, size);

    try
    {
        const HubMessage message = HubProtocol::Parse(record);
        std::string written = HubProtocol::Format(message);
        Fuzz::Require(!written.empty() && written.back() == HubProtocol::RecordSeparator,
                      "a written message does not end with the separator");
        written.pop_back();
        HubMessage again;
        try
        {
            again = HubProtocol::Parse(written);
        }
        catch (const Platform::FormatException&)
        {
            Fuzz::Fail("a parsed message, written again, does not parse");
        }
        Fuzz::Require(SameMessage(message, again), "a parsed message, written again, parses to another message");
    }
    catch (const Platform::FormatException&)
    {
    }

    try
    {
        (void)HubProtocol::ParseHandshakeRequest(record);
    }
    catch (const Platform::FormatException&)
    {
    }
    try
    {
        (void)HubProtocol::ParseHandshakeResponse(record);
    }
    catch (const Platform::FormatException&)
    {
    }

    Fuzz::Require(HubProtocol::IsJsonValue(record) == ParsesAsOneValue(record),
                  "the payload check and the text layer's parse disagree on one JSON value");
    return 0;
}
