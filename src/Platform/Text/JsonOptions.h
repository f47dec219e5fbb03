#pragma once

// How a JSON text is written. Reading needs no options: member names match without regard to
// letter case, so one reader takes both dialects.

namespace Platform::Text
{

// The names a record's members and a text-keyed map's keys are written with.
enum class JsonNames
{
    // As the records declare them: REST, stored settings, compressed values, checksums.
    Declared,
    // In the hub's camel case (see ToCamelCase).
    CamelCase,
};

// Which characters of a string are written as escapes.
enum class JsonEscaping
{
    // The server's default: the quote, the backslash, control characters, U+0085, U+2028 and
    // U+2029; every other character as it is, in UTF-8.
    Default,
    // Every character outside ASCII as well, as \u escapes (two surrogate escapes beyond the
    // basic plane): the picture cache's metadata files.
    NonAscii,
};

// Whether the keys of text- and enumeration-keyed maps follow the dialect of the names.
enum class JsonMapKeys
{
    // Camel-cased with the names on the hub: what the client writes.
    FollowNames,
    // As they are: what the server writes on the hub, where its replies keep keys such as
    // "FullFront" (the local server writes its replies so).
    AsTheyAre,
};

struct JsonOptions
{
    JsonNames Names = JsonNames::Declared;
    JsonEscaping Escaping = JsonEscaping::Default;
    JsonMapKeys MapKeys = JsonMapKeys::FollowNames;

    // REST bodies, stored settings, compressed values and checksums.
    static constexpr JsonOptions Declared() { return {}; }
    // Hub payloads.
    static constexpr JsonOptions Hub() { return {JsonNames::CamelCase, JsonEscaping::Default}; }
    static constexpr JsonOptions AsciiOnly() { return {JsonNames::Declared, JsonEscaping::NonAscii}; }
    // The server's hub payloads: camel-cased member names, map keys as they are.
    static constexpr JsonOptions ServerHub()
    {
        return {JsonNames::CamelCase, JsonEscaping::Default, JsonMapKeys::AsTheyAre};
    }
};

} // namespace Platform::Text
