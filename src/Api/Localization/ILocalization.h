#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Platform/Tasks/Task.h"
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

// Texts by key, in the player's current language, with named and positional parameters and
// plural forms. A key without a translation gives the empty text, and so do the forms with
// parameters. Parameters are plain text replacement: callers escape texts from outside
// (RichText::Escape) before they pass them. Main thread only.
//
// Plural forms, chosen by a number in the current language:
//   marker form:   "[plural_One]{value} look[plural_Plural]{value} looks" (the text after the
//                  number's category marker, up to the next marker, untrimmed);
//   numbered form: "[1]{0} day[2,3,4]{0} days[5]{0} more days" (the first piece whose bracket
//                  lists the number; the last piece when none does).
class ILocalization
{
public:
    virtual ~ILocalization() = default;

    // Raised after every language change; `SetCurrentLanguage` ends when all its handlers have.
    virtual Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() = 0;

    // Imports a downloaded translation sheet (its terms replace those of the same keys) and keeps
    // it for the next starts. Throws FormatException for a text that is not a sheet, and then
    // changes nothing.
    virtual void UpdateLocalization(const std::string& localesData) = 0;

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
    // The translation's plural form for `value`, with "{name}" replaced by the value.
    virtual std::string GetLocalizationWithPluralParams(const std::string& key, const std::string& name,
                                                        int value) = 0;
    // The same on a given text.
    virtual std::string PassPluralParams(const std::string& translation, const std::string& name, int value) = 0;
    // The named replacement of GetLocalizationWithParams on a given text.
    virtual std::string PathParameters(const Platform::Text::OrderedMap<std::string, std::string>& args,
                                       const std::string& text) = 0;

    // En when the current language is none of the game's.
    virtual Shared::Models::Common::Bidirectional::Language GetCurrentLanguage() = 0;
    // Switches the texts to the language, then raises LanguageHasChanged and waits for every
    // handler: it fails (with the language changed) when a handler failed, once all have ended.
    // A value that is not a game language fails before anything changes.
    virtual Platform::Task<> SetCurrentLanguage(Shared::Models::Common::Bidirectional::Language language) = 0;
    // En, Es, Fr, Pt, De, It, Ru, Uk.
    virtual std::vector<Shared::Models::Common::Bidirectional::Language> GetAllSupportLanguages() = 0;
};

} // namespace Drapo::Api::Localization
