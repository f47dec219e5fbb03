#pragma once

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Support/Fakes/CallLog.h"
#include "Support/LocalizationStub.h"

#include <map>
#include <string>
#include <vector>

namespace Support::Fakes
{

// Texts as a test writes them: `sheet` holds each language's texts by key (a key without a text is
// the empty text); the current language is "En" until `Change` switches it and raises
// `LanguageHasChanged`, which returns the handlers' outcome. Named and positional parameters are
// plain replacements; plural forms are not chosen (a text is its one form). Lookups are not
// logged; changes are.
class FakeLocalization : public Support::LocalizationStub
{
public:
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return changed; }
    std::string GetLocalization(const std::string& key) override
    {
        const auto& texts = sheet[language];
        const auto found = texts.find(key);
        return found != texts.end() ? found->second : std::string();
    }
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>& map) override
    {
        return PathParameters(map, GetLocalization(key));
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>& values) override
    {
        Platform::Text::OrderedMap<std::string, std::string> positional;
        for (std::size_t i = 0; i < values.size(); ++i)
            positional.Set(std::to_string(i), values[i]);
        return PathParameters(positional, GetLocalization(key));
    }

    Platform::Task<> Change(const std::string& to)
    {
        calls.Record("Change", to);
        language = to;
        return Framework::Core::Extensions::DelegateExtensions::InvokeAsync(changed);
    }

    std::map<std::string, std::map<std::string, std::string>> sheet;
    std::string language = "En";
    Framework::Core::Extensions::AsyncEvent<> changed;
    CallLog calls;
};

} // namespace Support::Fakes
