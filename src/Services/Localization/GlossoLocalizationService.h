#pragma once

#include "Api/Localization/ILocalization.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/DI/IInitializable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/OrderedMap.h"

#include <string>
#include <vector>

namespace Framework::Localization
{

// The texts of the game, over the localization package (Platform/Sdk/Localization): lookups in
// the package's current language, named and positional parameters, the two plural forms (see
// ILocalization), the mapping between the package's language names and the game's languages, and
// the language-change event every open screen subscribes to.
//
// One instance for the run, made with the container; at the container's start (`Initialize`) it
// initializes the package and re-imports the sheet downloaded in an earlier run from the package's
// cache. A language change sets the package's language, then raises `LanguageHasChanged` and ends
// once every handler has ended: the labels have re-translated by then. Main thread only.
class GlossoLocalizationService final : public Drapo::Api::Localization::ILocalization,
                                        public Platform::DI::IInitializable
{
public:
    using Language = Drapo::Shared::Models::Common::Bidirectional::Language;
    using Interfaces = Platform::DI::Interfaces<Drapo::Api::Localization::ILocalization, Platform::DI::IInitializable>;
    using Inject = Platform::DI::Constructor<>;

    GlossoLocalizationService();

    Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _languageHasChanged; }
    void UpdateLocalization(const std::string& localesData) override;
    std::string GetLocalization(const std::string& key) override;
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>& args) override;
    std::string GetLocalizationWithDefaultParams(const std::string& key,
                                                 const std::vector<std::string>& entries) override;
    std::string GetLocalizationWithPluralParams(const std::string& key, const std::string& name, int value) override;
    std::string PassPluralParams(const std::string& translation, const std::string& name, int value) override;
    std::string PathParameters(const Platform::Text::OrderedMap<std::string, std::string>& args,
                               const std::string& text) override;
    Language GetCurrentLanguage() override;
    Platform::Task<> SetCurrentLanguage(Language language) override;
    std::vector<Language> GetAllSupportLanguages() override;

    void Initialize() override;

private:
    // The plural form of `text` for `number` in the current language.
    std::string GetPlural(const std::string& text, long long number) const;
    void RestoreLocalization();

    // The package's language names of the game's languages, in the game's order (Ru before Uk).
    Platform::Text::OrderedMap<std::string, Language> _projectLanguages;
    Core::Extensions::AsyncEvent<> _languageHasChanged;
};

} // namespace Framework::Localization
