#include "Platform/Text/JsonTraits.h"

#include <charconv>

#include "Platform/Text/CamelCase.h"
#include "Platform/Text/Detail/Ascii.h"

namespace Platform::Text
{

void JsonTraits<Guid>::Write(JsonWriter& writer, const Guid& value)
{
    writer.GuidText(value);
}

void JsonTraits<DateTime>::Write(JsonWriter& writer, const DateTime& value)
{
    writer.IsoDate(value);
}

void JsonTraits<DateTimeOffset>::Write(JsonWriter& writer, const DateTimeOffset& value)
{
    writer.IsoDate(value);
}

void JsonTraits<TimeSpan>::Write(JsonWriter& writer, const TimeSpan& value)
{
    writer.Duration(value);
}

namespace Detail
{

namespace
{
// A text that names nothing: the descriptor's fallback for a value without names.
bool IsNumberText(std::string_view text)
{
    return !text.empty() && (IsDigitAscii(text.front()) || text.front() == '-');
}

// A key is read just after its member name, whose path it fails at.
[[noreturn]] void FailKey(const JsonReader& reader, std::string_view text, const char* reason)
{
    reader.Fail("Map key '" + std::string(text) + "' " + reason);
}

uint64_t CheckEnumRange(JsonReader& reader, const EnumDescriptor& descriptor, uint64_t bits, bool fromSigned)
{
    const int width = descriptor.Size * 8;
    if (width >= 64)
        return bits;
    if (descriptor.Signed)
    {
        int64_t value = static_cast<int64_t>(bits);
        int64_t max = (int64_t{1} << (width - 1)) - 1;
        if (value > max || value < -max - 1)
            reader.Fail("Value " + std::to_string(value) + " is out of range for this enumeration");
        return bits;
    }
    if ((fromSigned && static_cast<int64_t>(bits) < 0) || bits > (uint64_t{1} << width) - 1)
        reader.Fail("Value " + (fromSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits)) +
                    " is out of range for this enumeration");
    return bits;
}
} // namespace

void WriteEnum(JsonWriter& writer, const EnumDescriptor& descriptor, uint64_t bits)
{
    if (writer.EnumsByName())
    {
        std::string text = descriptor.ToString(bits);
        if (!IsNumberText(text))
        {
            writer.String(text);
            return;
        }
    }
    if (descriptor.Signed)
        writer.Int64(static_cast<int64_t>(bits));
    else
        writer.UInt64(bits);
}

uint64_t ReadEnum(JsonReader& reader, const EnumDescriptor& descriptor)
{
    if (reader.PeekString())
    {
        std::string_view text = reader.ReadString();
        auto bits = descriptor.Parse(text);
        if (!bits)
            reader.Fail("'" + std::string(text) + "' is not a member of this enumeration");
        return *bits;
    }
    // A value that has no member is kept as it is: the server may know members the client
    // does not yet.
    if (descriptor.Signed)
        return CheckEnumRange(reader, descriptor,
                              static_cast<uint64_t>(reader.ReadInteger(INT64_MIN, INT64_MAX)), true);
    return CheckEnumRange(reader, descriptor, reader.ReadUnsigned(UINT64_MAX), false);
}

int64_t ReadIntegerKey(JsonReader& reader, std::string_view text, int64_t min, int64_t max)
{
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        FailKey(reader, text, "is not an integer of the key's range");
    return value;
}

uint64_t ReadUnsignedKey(JsonReader& reader, std::string_view text, uint64_t max)
{
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > max)
        FailKey(reader, text, "is not an integer of the key's range");
    return value;
}

void WriteEnumKey(JsonWriter& writer, const EnumDescriptor& descriptor, uint64_t bits)
{
    // Keys name the member; a value without a name is written as its number.
    std::string text = descriptor.ToString(bits);
    if (IsNumberText(text))
        writer.Key(text);
    else
        writer.MapKey(text);
}

uint64_t ReadEnumKey(JsonReader& reader, const EnumDescriptor& descriptor, std::string_view text)
{
    auto bits = descriptor.Parse(text);
    if (!bits)
        FailKey(reader, text, "is not a member of this enumeration");
    return *bits;
}

Guid ReadGuidKey(JsonReader& reader, std::string_view text)
{
    auto value = Guid::TryParse(text);
    if (!value)
        FailKey(reader, text, "is not a GUID");
    return *value;
}

void FailConstruction(const JsonReader& reader)
{
    std::exception_ptr inner = std::current_exception();
    std::string reason = "The record refused its values";
    try
    {
        std::rethrow_exception(inner);
    }
    catch (const std::exception& e)
    {
        reason += ": " + ExceptionMessage(e);
    }
    catch (...)
    {
    }
    reader.Fail(reason, inner);
}

int KeyValueMember(std::string_view name)
{
    // The two spellings the writers use first, then any letter case.
    if (name == "Key" || name == "key")
        return 0;
    if (name == "Value" || name == "value")
        return 1;
    if (EqualsIgnoreCaseAscii(name, "Key"))
        return 0;
    if (EqualsIgnoreCaseAscii(name, "Value"))
        return 1;
    return -1;
}

RecordNames::RecordNames(const std::string_view* names, size_t count)
{
    _entries.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        Entry entry;
        entry.Declared = names[i];
        entry.Camel = ToCamelCase(names[i]);
        entry.Ascii = true;
        for (char c : names[i])
            if (static_cast<unsigned char>(c) >= 0x80)
                entry.Ascii = false;
        JsonWriter::AppendQuoted(entry.DeclaredKey, entry.Declared, JsonEscaping::Default);
        entry.DeclaredKey += ':';
        JsonWriter::AppendQuoted(entry.CamelKey, entry.Camel, JsonEscaping::Default);
        entry.CamelKey += ':';
        _entries.push_back(std::move(entry));
    }
}

namespace
{
// Byte equality without a library call: member names are a few bytes long.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
} // namespace

int RecordNames::Find(std::string_view name, size_t hint) const
{
    const size_t count = _entries.size();
    // Names of one record differ in more than letter case (checked when it compiles), so the
    // first match is the only one.
    if (hint < count)
    {
        // The usual case first: the next member, spelt as one of the two dialects writes it.
        const Entry& next = _entries[hint];
        if (SameName(name, next.Declared) || SameName(name, next.Camel) || EqualsIgnoreCaseAscii(next.Declared, name))
            return static_cast<int>(hint);
    }
    for (size_t i = 0; i < count; ++i)
        if (EqualsIgnoreCaseAscii(_entries[i].Declared, name))
            return static_cast<int>(i);
    return -1;
}

} // namespace Detail

} // namespace Platform::Text
