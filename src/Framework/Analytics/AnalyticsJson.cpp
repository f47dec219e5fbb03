#include "Framework/Analytics/AnalyticsJson.h"

#include "Platform/Text/JsonWriter.h"

namespace Framework::Analytics
{

namespace
{

using Drapo::Api::Analytics::AnalyticsValue;

void WriteValue(Platform::Text::JsonWriter& writer, const AnalyticsValue& value)
{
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
    case AnalyticsValue::Kind::Null:
        break;
    }
    writer.Null();
}

} // namespace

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
