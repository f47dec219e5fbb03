// Composite format strings, as the translation sheet and the server's texts supply them
// ("{0:N0}", "{1,-8}"), filled with one argument of every kind in a few cultures. A format
// fills or is refused with FormatException. Input: one byte choosing the culture, then the
// format.

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/Formatter.h"
#include "Support/FuzzSupport.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

using namespace Platform;
using Platform::Text::CultureInfo;
using Platform::Text::FormatArg;

// Turns the input into one formatting call over a fixed argument table and discards the text, so a
// run checks only how the call ends, not what it writes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a first byte, data[0] would read past the input and size - 1 would wrap to a huge
    // length.
    if (size < 1)
        return 0;
    static constexpr std::array<const char*, 4> CultureNames{"en-US", "de-DE", "ru-RU", "ja-JP"};
    // Bytes 0 to 3 pick a name, so 2 gives ru-RU; 4 to 255, or a name Find does not know, fall
    // back to the invariant culture.
    const CultureInfo* found = data[0] < CultureNames.size() ? CultureInfo::Find(CultureNames[data[0]]) : nullptr;
    const CultureInfo& culture = found ? *found : CultureInfo::InvariantCulture();

    static const Decimal price = Decimal::Parse("-1234.5670");
    static const DateTime date(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc);
    static const DateTimeOffset instant(DateTime(2023, 10, 1, 8, 30, 0), TimeSpan(3, 0, 0));
    static const TimeSpan span(-1234567890123);
    static const Guid guid = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    static const std::string name = "Étoile";
    static const std::optional<int> none;
    // The position is the index a format uses: "{5:N0}" takes price, "{15}" the NaN, and "{16}" is
    // past the end. Reordering changes what saved inputs exercise. The lowest int64_t has no
    // positive counterpart in its type.
    const std::array<FormatArg, 16> args{
        FormatArg(42),
        FormatArg(std::numeric_limits<int64_t>::min()),
        FormatArg(std::numeric_limits<uint64_t>::max()),
        FormatArg(3.14159265358979),
        FormatArg(-0.0f),
        FormatArg(price),
        FormatArg(name),
        FormatArg('x'),
        FormatArg(date),
        FormatArg(instant),
        FormatArg(span),
        FormatArg(guid),
        FormatArg(true),
        FormatArg(Drapo::Shared::Models::Balance::Currency{}),
        FormatArg(none),
        FormatArg(std::numeric_limits<double>::quiet_NaN()),
    };
    // Only FormatException counts as a refusal; another exception leaves the function and ends the
    // run as a failure.
    try
    {
        (void)Platform::Text::FormatWith(culture, Fuzz::AsText(data + 1, size - 1), args);
    }
    catch (const FormatException&)
    {
    }
    return 0;
}
