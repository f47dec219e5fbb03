/*
 * Keeps one translated string in step with its key, its parameters and the current language. Each
 * Update method changes its input and then runs Translate, which rebuilds the string; Text only
 * reads it, translating first if there is none. The methods return the localizer so that calls can
 * be chained.
 */
#include "Views/Common/Localization/Localizer.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"

namespace Drapo::Common::Installers::Localization
{

void Localizer::Constructor(std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

void Localizer::Awake()
{
    Translate().Forget();
    // Owned by the component, which ends it in its destroy step: `this` is alive whenever the
    // language changes.
    if (_localization)
        _localization->LanguageHasChanged().Subscribe([this] { return Translate(); }).AddTo(*this);
}

Platform::Task<> Localizer::Translate()
{
    if (!_localization)
        throw Platform::NullReferenceException("The localizer was not injected.");
    // Replaces whatever SetText stored, so a text set by hand lasts only until the next
    // translation.
    _text = _entries.empty() ? _localization->GetLocalization(key)
                             : _localization->GetLocalizationWithParams(key, _entries);
    return Platform::Task<>::CompletedTask();
}

const std::string& Localizer::Text()
{
    // An existing text is returned as it is: after writing `key` directly, call Translate or use
    // UpdateKey instead.
    if (!_text)
        Translate().Forget();
    return *_text;
}

Localizer& Localizer::UpdateParams(Platform::Text::OrderedMap<std::string, std::string> map)
{
    _entries = std::move(map);
    Translate().Forget();
    return *this;
}

namespace
{

// True when `entries` are the positional parameters "0", "1", ... of a list of `count`.
bool IsPositional(const Platform::Text::OrderedMap<std::string, std::string>& entries, std::size_t count)
{
    if (entries.size() != count)
        return false;
    // Order counts as well: for two entries the keys must be "0" and then "1", since the refill
    // assigns values by position.
    std::size_t index = 0;
    for (const auto& entry : entries)
        if (entry.first != std::to_string(index++))
            return false;
    return true;
}

} // namespace

Localizer& Localizer::UpdateParams(const std::vector<std::string>& values)
{
    // New keys are built only when the shape differs, as when named parameters or a list of
    // another length came before.
    if (!IsPositional(_entries, values.size()))
    {
        Platform::Text::OrderedMap<std::string, std::string> map;
        for (std::size_t i = 0; i < values.size(); ++i)
            map.Set(std::to_string(i), values[i]);
        return UpdateParams(std::move(map));
    }
    std::size_t index = 0;
    for (auto& entry : _entries)
        entry.second = values[index++];
    Translate().Forget();
    return *this;
}

Localizer& Localizer::UpdateParam(std::string_view value)
{
    // Going from no parameters or named ones to a single value takes the list path once; later
    // calls overwrite the entry in place.
    if (!IsPositional(_entries, 1))
        return UpdateParams(std::vector<std::string>{std::string(value)});
    _entries.begin()->second = value;
    Translate().Forget();
    return *this;
}

Localizer& Localizer::UpdateKey(std::string newKey)
{
    key = std::move(newKey);
    Translate().Forget();
    return *this;
}

} // namespace Drapo::Common::Installers::Localization
