/*
 * Fills a label with translated text and refills it when the key, the parameters or the language
 * changes. Each trigger stores its new value, if it brings one, and ends in Translate, which picks
 * the lookup and passes the result to SetText. Injection has to come first, because Translate
 * throws without a localization service.
 */
#include "Services/Localization/LocalizationUIComponent.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"

namespace Framework::Localization
{

void LocalizationUIComponent::Constructor(std::shared_ptr<Drapo::Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

void LocalizationUIComponent::Awake()
{
    _tmpText = Platform::Engine::Ref<Platform::Engine::Label>(GetComponent<Platform::Engine::Label>());
}

void LocalizationUIComponent::Start()
{
    // Comes before the subscription: without an injected service Translate throws here, ahead of
    // the dereference in the next statement.
    Translate().Forget();
    // Disposed in OnDestroy: `this` is alive whenever the language changes.
    _languageChanged = _localization->LanguageHasChanged().Subscribe([this] { return Translate(); });
}

void LocalizationUIComponent::OnDestroy()
{
    _languageChanged.Dispose();
}

void LocalizationUIComponent::UpdateKey(std::string newKey)
{
    key = std::move(newKey);
    Translate().Forget();
}

void LocalizationUIComponent::UpdateParams(Platform::Text::OrderedMap<std::string, std::string> entries)
{
    _entries = std::move(entries);
    Translate().Forget();
}

void LocalizationUIComponent::SetText(const std::string& value)
{
    // An empty slot gives null and is skipped.
    if (auto* label = _textLudor.Get())
        label->SetText(value);
    if (auto* label = _tmpText.Get())
        label->SetText(value);
}

Platform::Task<> LocalizationUIComponent::Translate()
{
    // Translate is not a coroutine, so this throw reaches the caller directly and not through the
    // task.
    if (!_localization)
        throw Platform::NullReferenceException("The localized label was not injected.");
    SetText(_entries.empty() ? _localization->GetLocalization(key)
                             : _localization->GetLocalizationWithParams(key, _entries));
    return Platform::Task<>::CompletedTask();
}

} // namespace Framework::Localization
