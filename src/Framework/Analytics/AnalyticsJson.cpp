/*
 * Converts analytics values to JSON and back. One function writes a value for both the
 * whole-parameters text and the JSON traits, so the two forms cannot drift apart. Reading sees
 * only JSON kinds, so it does not always restore the kind that was written: an enum returns as an
 * integer and a GUID as text. Objects are refused on reading, as are arrays that are neither all
 * texts nor 32-bit integers with optional nulls.
 */
#include "Framework/Analytics/AnalyticsJson.h"

#include "Platform/Text/Json.h"
#include "Platform/Text/JsonWriter.h"

#include <limits>

namespace Framework::Analytics
{

namespace
{

using Drapo::Api::Analytics::AnalyticsValue;

// Writes exactly one JSON value on each path, which the caller needs because it has already
// written the key.
void WriteValue(Platform::Text::JsonWriter& writer, const AnalyticsValue& value)
{
    // Settled before the kind is looked at, so the branches below can read a value;
    // `NullableInt32` shares the plain integer branch.
    if (value.IsNull())
    {
        writer.Null();
        return;
    }
    switch (value.GetKind())
    {
    case AnalyticsValue::Kind::Int32:
    case AnalyticsValue::Kind::Int64:
    case AnalyticsValue::Kind::NullableInt32:
        writer.Int64(value.AsInteger());
        return;
    // Kept apart from `Double` because widening shows digits the float never had: 0.1f as a double
    // is about 0.10000000149.
    case AnalyticsValue::Kind::Float:
        writer.Float(value.AsFloat());
        return;
    case AnalyticsValue::Kind::Double:
        writer.Double(value.AsDouble());
        return;
    case AnalyticsValue::Kind::Bool:
        writer.Bool(value.AsBool());
        return;
    case AnalyticsValue::Kind::Text:
        writer.String(value.AsText());
        return;
    // Only the number is written, so renaming an enum member leaves the output alone, but
    // renumbering changes it.
    case AnalyticsValue::Kind::Enum:
        writer.Int64(value.AsEnum().Number);
        return;
    case AnalyticsValue::Kind::Guid:
        writer.GuidText(value.AsGuid());
        return;
    case AnalyticsValue::Kind::Int32Array:
        writer.BeginArray();
        for (auto item : value.AsInt32Array())
            writer.Int64(item);
        writer.EndArray();
        return;
    case AnalyticsValue::Kind::TextArray:
        writer.BeginArray();
        for (const auto& item : value.AsTextArray())
            writer.String(item);
        writer.EndArray();
        return;
    // Null elements are written as null and not skipped, so each amount keeps its position: 5,
    // none, 7 gives three elements.
    case AnalyticsValue::Kind::NullableInt32Array:
        writer.BeginArray();
        for (const auto& item : value.AsNullableInt32Array())
        {
            if (item)
                writer.Int64(*item);
            else
                writer.Null();
        }
        writer.EndArray();
        return;
    case AnalyticsValue::Kind::Null:
        break;
    }
    // Reached by the `Null` kind, and a fallback that still writes a value should no case match.
    writer.Null();
}

} // namespace

// Keys come out in the order the parameters are iterated, and null values keep their keys. Empty
// parameters give an empty object.
std::string AnalyticsJson(const Drapo::Api::Analytics::AnalyticsParameters& parameters)
{
    std::string out;
    Platform::Text::JsonWriter writer(out);
    writer.BeginObject();
    for (const auto& [key, value] : parameters)
    {
        writer.Key(key);
        WriteValue(writer, value);
    }
    writer.EndObject();
    return out;
}

} // namespace Framework::Analytics

void Platform::Text::JsonTraits<Drapo::Api::Analytics::AnalyticsValue, void>::Write(
    JsonWriter& writer, const Drapo::Api::Analytics::AnalyticsValue& value)
{
    Framework::Analytics::WriteValue(writer, value);
}

// The JSON kind alone picks the result. `value` is assigned only just before a return, so it keeps
// its old content when this throws.
void Platform::Text::JsonTraits<Drapo::Api::Analytics::AnalyticsValue, void>::Read(
    JsonReader& reader, Drapo::Api::Analytics::AnalyticsValue& value)
{
    using Drapo::Api::Analytics::AnalyticsValue;
    const JsonValue json = Json::Read<JsonValue>(reader);
    switch (json.GetKind())
    {
    case JsonValue::Kind::Null:
        value = AnalyticsValue();
        return;
    case JsonValue::Kind::Bool:
        value = AnalyticsValue(json.AsBool());
        return;
    // A value written from an `Int32` comes back as a 64-bit integer, since JSON does not record
    // the width.
    case JsonValue::Kind::Integer:
        value = AnalyticsValue(json.AsInt64());
        return;
    // All of these become a double, so an unsigned integer above 2^53 can lose its last digits.
    case JsonValue::Kind::Unsigned:
    case JsonValue::Kind::Float:
    case JsonValue::Kind::Double:
    case JsonValue::Kind::Decimal:
        value = AnalyticsValue(json.AsDouble());
        return;
    case JsonValue::Kind::String:
        value = AnalyticsValue(json.AsString());
        return;
    case JsonValue::Kind::Array:
    {
        const JsonArray& items = json.AsArray();
        // The first element decides the branch. An empty array falls through and becomes an empty
        // integer array, even if it was written from texts.
        if (!items.empty() && items.front().GetKind() == JsonValue::Kind::String)
        {
            std::vector<std::string> texts;
            texts.reserve(items.size());
            for (const auto& item : items)
            {
                // Null is refused here too: a text array has no nullable form, so a text followed
                // by null throws.
                if (item.GetKind() != JsonValue::Kind::String)
                    throw JsonException("an analytics array mixes texts with other values", reader.Path());
                texts.push_back(item.AsString());
            }
            value = AnalyticsValue(std::move(texts));
            return;
        }
        // Integers, where a null element makes it an array of nullable integers (the sticker
        // amounts).
        std::vector<std::optional<int32_t>> numbers;
        numbers.reserve(items.size());
        bool withNull = false;
        for (const auto& item : items)
        {
            if (item.IsNull())
            {
                withNull = true;
                numbers.emplace_back();
                continue;
            }
            // The kind is tested first, so `AsInt64` is called only on an integer. The range is
            // tested before the cast: 2147483648 throws here, where the cast would give
            // -2147483648.
            if (item.GetKind() != JsonValue::Kind::Integer ||
                item.AsInt64() < std::numeric_limits<int32_t>::min() ||
                item.AsInt64() > std::numeric_limits<int32_t>::max())
                throw JsonException("an analytics array holds something other than 32-bit integers",
                                    reader.Path());
            numbers.emplace_back(static_cast<int32_t>(item.AsInt64()));
        }
        // One null is enough: 1, null, 3 stays nullable, while 1, 3 becomes a plain array, even if
        // it was written from a nullable one.
        if (withNull)
        {
            value = AnalyticsValue(std::move(numbers));
            return;
        }
        std::vector<int32_t> plain;
        plain.reserve(numbers.size());
        // Each element holds a number here, because a null would have set `withNull` and returned
        // above.
        for (const auto& number : numbers)
            plain.push_back(*number);
        value = AnalyticsValue(std::move(plain));
        return;
    }
    case JsonValue::Kind::Object:
        break;
    }
    // Only an object gets here; the other kinds have returned or thrown inside the switch.
    throw JsonException("an object is not an analytics value", reader.Path());
}
