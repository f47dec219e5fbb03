#pragma once

namespace Platform::Sdk::Localization
{

// The plural categories of the package, as the sheets name them in their plural markers
// ("[plural_Few]"). `Plural` is the category of every number no other rule of its language takes.
enum class PluralType
{
    Zero,
    One,
    Two,
    Few,
    Many,
    Plural,
};

// The category's name as the markers spell it ("Zero", ..., "Plural").
const char* PluralTypeName(PluralType type);

} // namespace Platform::Sdk::Localization
