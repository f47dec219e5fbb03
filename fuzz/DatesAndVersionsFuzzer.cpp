// The wire texts of dates, instants with offset, durations and versions. Each reader takes a
// text or gives none (Version::Parse: FormatException or ArgumentOutOfRangeException); whatever
// is read, written in the writer's form, reads back equal. The local zone is UTC, so that a
// local date-time converts the same on every machine.

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/Version.h"
#include "Support/FuzzSupport.h"

#include <cstdlib>
#include <ctime>

namespace Text = Platform::Text;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::AsText(data, size);

    if (const auto date = Text::TryParseIsoDateTime(text))
    {
        const auto again = Text::TryParseIsoDateTime(Text::ToIsoString(*date));
        Fuzz::Require(again && *again == *date && again->Kind() == date->Kind(),
                      "a date-time written again reads as another");
    }
    if (const auto instant = Text::TryParseIsoDateTimeOffset(text))
    {
        const auto again = Text::TryParseIsoDateTimeOffset(Text::ToIsoString(*instant));
        Fuzz::Require(again && *again == *instant && again->Offset() == instant->Offset(),
                      "an instant with offset written again reads as another");
    }
    if (const auto span = Text::TryParseTimeSpan(text))
    {
        const auto again = Text::TryParseTimeSpan(Text::ToConstantString(*span));
        Fuzz::Require(again && *again == *span, "a duration written again reads as another");
    }

    const auto version = Text::Version::TryParse(text);
    if (version)
        Fuzz::Require(Text::Version::TryParse(version->ToString()) == version, "a version written again reads as another");
    try
    {
        Fuzz::Require(Text::Version::Parse(text) == version, "Parse and TryParse of a version disagree");
    }
    catch (const Platform::FormatException&)
    {
        Fuzz::Require(!version, "Parse refused a version that TryParse read");
    }
    catch (const Platform::ArgumentOutOfRangeException&)
    {
        Fuzz::Require(!version, "Parse refused a version that TryParse read");
    }
    return 0;
}
