#pragma once

#include "Platform/Text/OrderedMap.h"

#include <string>
#include <vector>

namespace Framework::Core::Extensions
{
// The framework's event of asynchronous handlers (Framework/Core/Extensions/AsyncEvent.h, which
// callers and implementations include). Named here only: the contract cannot include the room
// above it.
template <typename... TArgs> class AsyncEvent;
} // namespace Framework::Core::Extensions

namespace Drapo::Api::Localization
{

// Texts by key, in the player's current language. Main thread only.
class ILocalization
{
public:
    virtual ~ILocalization() = default;

    // Raised after the player's language has changed, its handlers awaited together (the
    // wait-for-all form, DelegateExtensions::InvokeAsync).
    virtual Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() = 0;

    // The translation of the key in the current language; empty when the sheet has none.
    virtual std::string GetLocalization(const std::string& key) = 0;
    // The translation with every "{name}" of a map key replaced by its value (a plain text
    // replacement per entry, in the map's order).
    virtual std::string
    GetLocalizationWithParams(const std::string& key,
                              const Platform::Text::OrderedMap<std::string, std::string>& map) = 0;
    // The translation with positional parameters: values[i] replaces "{i}"; when the translation
    // is not empty, the first value that reads as an integer first selects its plural form.
    virtual std::string GetLocalizationWithDefaultParams(const std::string& key,
                                                         const std::vector<std::string>& values) = 0;
};

} // namespace Drapo::Api::Localization
