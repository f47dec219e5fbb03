// The hub's framing: a byte stream cut into records at each 0x1E, fed in frames of any size.
//
// Input: one byte of layout (low 4 bits: the number of cuts; high bits: the record limit), one
// byte per cut with the length of that frame, then the stream; what the cuts leave is the last
// frame. After every frame the records handed out are exactly the stream's records so far, and
// the reader refuses the frame exactly when the bytes after the last separator pass the limit.

#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubRecordReader.h"
#include "Support/FuzzSupport.h"

#include <array>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    constexpr std::array<size_t, 4> Limits{16, 64, 1024, 64 * 1024};
    const size_t cuts = data[0] & 0x0F;
    const size_t limit = Limits[data[0] >> 6];
    const bool copying = (data[0] & 0x10) != 0;
    if (size < 1 + cuts)
        return 0;
    std::string_view stream = Fuzz::AsText(data + 1 + cuts, size - 1 - cuts);

    Platform::Net::HubRecordReader reader(limit);
    std::string fed;
    size_t handedOut = 0; // bytes of `fed` covered by the records taken, separators included
    size_t offset = 0;
    for (size_t frame = 0; frame <= cuts; ++frame)
    {
        size_t length = frame < cuts ? std::min<size_t>(data[1 + frame], stream.size() - offset)
                                     : stream.size() - offset;
        std::string_view piece = stream.substr(offset, length);
        offset += length;
        fed += piece;

        const size_t lastSeparator = fed.rfind('\x1e');
        const size_t tail = lastSeparator == std::string::npos ? fed.size() : fed.size() - lastSeparator - 1;
        try
        {
            reader.Append(piece);
        }
        catch (const Platform::FormatException&)
        {
            Fuzz::Require(tail > limit, "a frame was refused though the unfinished record is within the limit");
            return 0;
        }
        Fuzz::Require(tail <= limit, "a frame was taken though the unfinished record passes the limit");

        while (true)
        {
            std::optional<std::string> record;
            if (copying)
                record = reader.Next();
            else if (auto view = reader.NextView())
                record = std::string(*view);
            if (!record)
                break;
            const size_t end = fed.find('\x1e', handedOut);
            Fuzz::Require(end != std::string::npos, "a record was handed out before its separator arrived");
            Fuzz::Require(std::string_view(fed).substr(handedOut, end - handedOut) == *record,
                          "a record differs from the bytes before its separator");
            handedOut = end + 1;
        }
        Fuzz::Require(fed.find('\x1e', handedOut) == std::string::npos, "a complete record was held back");
        Fuzz::Require(reader.Pending() == fed.size() - handedOut, "the bytes held differ from the unfinished record");
    }
    return 0;
}
