#pragma once

// Forward declarations of the room's types, for headers that only name them.

namespace Platform::Text
{
class CultureInfo;
class FormatArg;
class JsonDocument;
class JsonException;
class JsonReader;
class JsonValue;
class JsonWriter;
class PercentEncoding;
class Uri;
class Version;
struct JsonOptions;
struct UriReference;
template <typename K, typename V>
class OrderedMap;
template <typename T, typename Enable>
struct JsonTraits;
} // namespace Platform::Text
