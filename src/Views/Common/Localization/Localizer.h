#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Drapo::Common::Installers::Localization
{

// A localized text holder: a key with its parameters, whose translation in the current language
// it keeps in `Text` and makes again on every language change. It writes no label: the view
// that owns it copies `Text` into its label. Parameters fill "{name}" placeholders (a map) or
// "{0}", "{1}", ... (a list).
class Localizer : public Platform::Engine::Behaviour
{
public:
    std::string key;

    void Constructor(std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&Localizer::Constructor>;

    // Translated first when nothing was translated yet (also before the component wakes).
    const std::string& Text();
    void SetText(std::string value) { _text = std::move(value); }

    Localizer& UpdateParams(Platform::Text::OrderedMap<std::string, std::string> map);
    // The list's parameters; those of the list before are refilled where they stand when the
    // count is the same (a countdown's tick makes no new map).
    Localizer& UpdateParams(const std::vector<std::string>& values);
    // The one positional parameter ("{0}"), as a list of one, without making the list.
    Localizer& UpdateParam(std::string_view value);
    Localizer& UpdateKey(std::string newKey);
    virtual Platform::Task<> Translate();

protected:
    void Awake() override;

private:
    Platform::Text::OrderedMap<std::string, std::string> _entries;
    std::optional<std::string> _text;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::Common::Installers::Localization
