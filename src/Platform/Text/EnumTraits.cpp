/*
 * Converts between the 64-bit values of an enumeration and their text by scanning the Entries
 * table, which it only reads. ToString sends flags to FlagsText and other values to NameOf, and
 * both ways fall back to NumberText. Parse goes the opposite way and takes numbers as well as
 * names, so the number written for a nameless value can be read back.
 */
#include "Platform/Text/EnumTraits.h"

#include <algorithm>
#include <charconv>

#include "Platform/Text/Detail/Ascii.h"

namespace Platform::Text
{

// Of members that share a value, the first declared gives the name.
std::optional<std::string_view> EnumDescriptor::NameOf(uint64_t bits) const
{
    for (const auto& entry : Entries)
        if (entry.Bits == bits)
            return entry.Name;
    return std::nullopt;
}

std::string EnumDescriptor::NumberText(uint64_t bits) const
{
    char buffer[24];
    // Values of signed enumerations are sign-extended, so -1 has all 64 bits set and prints as
    // "-1" only through int64_t.
    auto end = Signed ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(bits)).ptr
                      : std::to_chars(buffer, buffer + sizeof buffer, bits).ptr;
    return std::string(buffer, end);
}

std::string EnumDescriptor::ToString(uint64_t bits) const
{
    if (Flags)
        return FlagsText(bits);
    if (auto name = NameOf(bits))
        return std::string(*name);
    return NumberText(bits);
}

std::string EnumDescriptor::FlagsText(uint64_t bits) const
{
    // The members by ascending value (first declared first among equals); then, from the
    // highest, take every member whose bits are all set and not yet taken.
    std::vector<const Entry*> sorted;
    sorted.reserve(Entries.size());
    for (const auto& entry : Entries)
        sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->Bits < b->Bits; });

    if (bits == 0)
    {
        if (!sorted.empty() && sorted.front()->Bits == 0)
            return std::string(sorted.front()->Name);
        return "0";
    }

    uint64_t rest = bits;
    std::vector<std::string_view> names;
    // Going down, a combined member comes before its parts: with Read = 1, Write = 2 and Both = 3,
    // the value 3 gives "Both". Among equal values the last declared is met first and takes the
    // bits.
    for (size_t i = sorted.size(); i-- > 0;)
    {
        uint64_t value = sorted[i]->Bits;
        if (i == 0 && value == 0)
            break;
        // Every value contains the bits of zero, so without the first test a second zero member
        // would be named each time.
        if (value != 0 && (rest & value) == value)
        {
            rest -= value;
            names.push_back(sorted[i]->Name);
        }
    }
    // A single bit without a member turns the whole value into its number; the names found so far
    // are dropped.
    if (rest != 0)
        return NumberText(bits);
    std::string text;
    // The names were collected from the highest value down, so they are joined backwards.
    for (size_t i = names.size(); i-- > 0;)
    {
        text += names[i];
        if (i != 0)
            text += ", ";
    }
    return text;
}

std::optional<uint64_t> EnumDescriptor::Parse(std::string_view text, bool ignoreCase) const
{
    text = Detail::TrimAscii(text);
    if (text.empty())
        return std::nullopt;

    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+')
    {
        // std::from_chars accepts no plus sign, and for unsigned types no minus either, so "-1"
        // fails there.
        std::string_view digits = first == '+' ? text.substr(1) : text;
        const int bitsWide = Size * 8;
        if (Signed)
        {
            int64_t value = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (ec != std::errc() || end != digits.data() + digits.size())
                return std::nullopt;
            if (bitsWide < 64)
            {
                // One byte allows -128 to 127. Eight bytes skip the test: from_chars has already
                // checked that range.
                int64_t max = (int64_t{1} << (bitsWide - 1)) - 1;
                if (value > max || value < -max - 1)
                    return std::nullopt;
            }
            return static_cast<uint64_t>(value);
        }
        uint64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        if (bitsWide < 64 && value > (uint64_t{1} << bitsWide) - 1)
            return std::nullopt;
        return value;
    }

    uint64_t result = 0;
    while (true)
    {
        size_t comma = text.find(',');
        std::string_view name = Detail::TrimAscii(text.substr(0, comma));
        const Entry* match = nullptr;
        for (const auto& entry : Entries)
        {
            if (entry.Name == name)
            {
                match = &entry;
                break;
            }
        }
        // The exact pass covers all entries first, so of names that differ only in case the exact
        // one wins wherever it is declared.
        if (!match && ignoreCase)
        {
            for (const auto& entry : Entries)
            {
                if (Detail::EqualsIgnoreCaseAscii(entry.Name, name))
                {
                    match = &entry;
                    break;
                }
            }
        }
        // One unknown name fails the whole list.
        if (!match)
            return std::nullopt;
        result |= match->Bits;
        if (comma == std::string_view::npos)
            break;
        text = text.substr(comma + 1);
    }
    return result;
}

} // namespace Platform::Text
