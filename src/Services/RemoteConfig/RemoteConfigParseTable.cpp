/*
 * Builds one row per key up front, fills rows in by key as consumers attach, and runs them one at
 * a time. Attaching changes only a row's step, so the order stays that of Keys whatever order
 * consumers arrive in. A row without a step goes to the untyped check, which throws or returns.
 */
#include "Services/RemoteConfig/RemoteConfigParseTable.h"

#include "Platform/Core/Assert.h"
#include "Platform/Text/JsonValue.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::RemoveConfig
{

RemoteConfigParseTable::RemoteConfigParseTable()
{
    _rows.reserve(Keys.size());
    for (const char* key : Keys)
        _rows.push_back({key, nullptr});
}

bool RemoteConfigParseTable::IsAttached(std::string_view key) const
{
    auto row = std::find_if(_rows.begin(), _rows.end(), [&](const Row& r) { return r.Key == key; });
    return row != _rows.end() && row->Apply != nullptr;
}

void RemoteConfigParseTable::AttachStep(std::string key, std::function<void(const std::string&)> apply)
{
    auto row = std::find_if(_rows.begin(), _rows.end(), [&](const Row& r) { return r.Key == key; });
    // Checked before the write, since an unknown key leaves row at end(), which has no Apply to
    // set. Attaching twice for one key replaces the earlier step.
    PLATFORM_ASSERT(row != _rows.end(), "a remote-configuration consumer's key is one of the parse table's keys");
    row->Apply = std::move(apply);
}

void RemoteConfigParseTable::Run(const Row& row, const std::string& text)
{
    if (row.Apply)
        row.Apply(text);
    else
        ParseUntyped(text);
}

bool RemoteConfigParseTable::IsBlank(const std::string& text)
{
    // True for an empty text as well, because all_of holds over an empty range.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

Platform::Exception RemoteConfigParseTable::ModelIsNull()
{
    return Platform::Exception(std::string(ParseExceptionLogTag) + " Model is null");
}

void RemoteConfigParseTable::ParseUntyped(const std::string& text)
{
    if (IsBlank(text))
        throw ModelIsNull();
    const Platform::Text::JsonValue value = Platform::Text::JsonValue::Parse(text);
    if (value.IsNull())
        throw ModelIsNull();
    if (value.GetKind() != Platform::Text::JsonValue::Kind::Object)
        throw Platform::Text::JsonException("The value is not a JSON object.", "$");
}

} // namespace Drapo::ApplicationLayer::RemoveConfig
