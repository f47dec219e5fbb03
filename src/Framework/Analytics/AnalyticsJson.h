#pragma once

#include "Api/Analytics/AnalyticsParameters.h"

#include <string>

namespace Framework::Analytics
{

// An event's parameters as one compact JSON object for the log, keys in their order: numbers as
// numbers, texts and GUIDs as strings, an enumeration as its number, arrays as arrays, null as
// null.
std::string AnalyticsJson(const Drapo::Api::Analytics::AnalyticsParameters& parameters);

} // namespace Framework::Analytics

// A parameter value in the JSON layer, written as `AnalyticsJson` writes it. Reading gives back a
// value that writes the same text: null, a boolean, a 64-bit integer, a double (any other
// number), a text, or an array of 32-bit integers (of nullable ones when an element is null) or
// of texts (an empty array reads as integers).
// Any other JSON (an object, a mixed array) is not a parameter value and fails the read.
template <> struct Platform::Text::JsonTraits<Drapo::Api::Analytics::AnalyticsValue, void>
{
    static void Write(JsonWriter& writer, const Drapo::Api::Analytics::AnalyticsValue& value);
    static void Read(JsonReader& reader, Drapo::Api::Analytics::AnalyticsValue& value);
};
