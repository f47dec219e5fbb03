#pragma once

// A base for the tests' fakes of the localization contract: every operation a fake does not
// override answers plainly (the empty text, En, a completed change), so a fake lists only what
// its test looks at.

#include "Api/Localization/ILocalization.h"

#include <string>
#include <vector>

namespace Support
{

class LocalizationStub : public Drapo::Api::Localization::ILocalization
{
public:
    void UpdateLocalization(const std::string&) override {}
    std::string GetLocalizationWithPluralParams(const std::string& key, const std::string& name, int value) override
    {
        return PassPluralParams(GetLocalization(key), name, value);
    }
    // The one parameter replaced where it stands, with no map made for it (the countdowns call
    // this every second).
    std::string PassPluralParams(const std::string& translation, const std::string& name, int value) override
    {
        std::string result = translation;
        const std::string placeholder = "{" + name + "}";
        const std::string number = std::to_string(value);
        for (auto at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, at + number.size()))
            result.replace(at, placeholder.size(), number);
        return result;
    }
    std::string PathParameters(const Platform::Text::OrderedMap<std::string, std::string>& args,
                               const std::string& text) override
    {
        std::string result = text;
        for (const auto& [name, value] : args)
        {
            const std::string placeholder = "{" + name + "}";
            for (auto at = result.find(placeholder); at != std::string::npos;
                 at = result.find(placeholder, at + value.size()))
                result.replace(at, placeholder.size(), value);
        }
        return result;
    }
    Drapo::Shared::Models::Common::Bidirectional::Language GetCurrentLanguage() override
    {
        return Drapo::Shared::Models::Common::Bidirectional::Language::En;
    }
    Platform::Task<> SetCurrentLanguage(Drapo::Shared::Models::Common::Bidirectional::Language) override
    {
        return Platform::Task<>::CompletedTask();
    }
    std::vector<Drapo::Shared::Models::Common::Bidirectional::Language> GetAllSupportLanguages() override { return {}; }
};

} // namespace Support
