/*
 * Masks token values in JSON text: RedactTokens parses the text, Redact walks the tree and
 * overwrites matching members in place, and the changed tree is written out again, so spacing may
 * differ from the input.
 */
#include "Drapo/Client/Detail/TraceText.h"

#include <array>
#include <string_view>

#include "Platform/Text/JsonValue.h"

namespace Drapo::Client::Detail
{

namespace
{

bool IsTokenName(std::string_view name)
{
    // Names here have to be lower case, since only the candidate's letters are folded:
    // "AccessToken" matches, while "TokenId" fails on length.
    static constexpr std::array<std::string_view, 4> Names{"accesstoken", "firebasetoken", "token", "access_token"};
    for (std::string_view token : Names)
    {
        if (name.size() != token.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i)
        {
            char c = name[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            same = c == token[i];
        }
        if (same)
            return true;
    }
    return false;
}

void Redact(Platform::Text::JsonValue& value)
{
    using Kind = Platform::Text::JsonValue::Kind;
    if (value.GetKind() == Kind::Array)
    {
        for (auto& item : value.AsArray())
            Redact(item);
    }
    else if (value.GetKind() == Kind::Object)
    {
        for (auto& [name, member] : value.AsObject())
        {
            // A match is replaced whole, even an object or array, so nothing beneath it is
            // visited.
            if (IsTokenName(name) && !member.IsNull())
                member = Platform::Text::JsonValue("***");
            else
                Redact(member);
        }
    }
}

} // namespace

std::string RedactTokens(const std::string& json)
{
    try
    {
        auto value = Platform::Text::JsonValue::Parse(json);
        Redact(value);
        return value.ToJson();
    }
    catch (...)
    {
        // The input itself is not echoed, since it could contain a token.
        return "<not JSON>";
    }
}

} // namespace Drapo::Client::Detail
