// Any JSON value: what the client reads where it does not fix the shape (maps of any values,
// analytics payloads). A text parses or is refused with JsonException; a parsed value written
// again, in either escaping, reads back equal.

#include "Platform/Text/JsonException.h"
#include "Platform/Text/JsonValue.h"
#include "Support/FuzzSupport.h"

#include <string>

using Platform::Text::JsonOptions;
using Platform::Text::JsonValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JsonValue value;
    try
    {
        value = JsonValue::Parse(Fuzz::AsText(data, size));
    }
    catch (const Platform::Text::JsonException&)
    {
        return 0;
    }
    for (JsonOptions options : {JsonOptions::Declared(), JsonOptions::AsciiOnly()})
    {
        const std::string written = value.ToJson(options);
        JsonValue again;
        try
        {
            again = JsonValue::Parse(written);
        }
        catch (const Platform::Text::JsonException&)
        {
            Fuzz::Fail("a parsed value, written again, does not parse");
        }
        Fuzz::Require(again == value, "a parsed value, written again, reads as another value");
        Fuzz::Require(again.ToJson(options) == written, "a value written twice gives two texts");
    }
    return 0;
}
