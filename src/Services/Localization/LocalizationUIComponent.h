#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/OrderedMap.h"

#include <memory>
#include <string>

namespace Framework::Localization
{

// The label control of a translated text: placed on an object with a label, it writes the
// translation of `key` (with its named parameters, when it has some) into that label when it
// starts and again after every language change, until it is destroyed. The engine has one label
// type, which is taken as the rich-text label; the plain label slot stays empty. Parameters are
// plain text: texts from outside are escaped (RichText::Escape) before they are given.
//
// Order: the label is found when the component wakes; `Start` translates and subscribes to the
// language change; `OnDestroy` ends the subscription. A component that never started is never
// subscribed. Main thread only.
class LocalizationUIComponent : public Platform::Engine::Behaviour
{
public:
    // The translation key, set on the view's template and replaceable at run time.
    std::string key;

    void Constructor(std::shared_ptr<Drapo::Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&LocalizationUIComponent::Constructor>;

    void UpdateKey(std::string newKey);
    void UpdateParams(Platform::Text::OrderedMap<std::string, std::string> entries);
    const std::string& GetKey() const { return key; }
    // Writes a text as it is, without translating it.
    void SetText(const std::string& value);

    // Writes the translation; completed at once (it is the language change's handler). Throws
    // NullReferenceException when the component was not injected.
    virtual Platform::Task<> Translate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Engine::Ref<Platform::Engine::Label> _tmpText;
    Platform::Engine::Ref<Platform::Engine::Label> _textLudor;
    Platform::Text::OrderedMap<std::string, std::string> _entries;
    std::shared_ptr<Drapo::Api::Localization::ILocalization> _localization;
    Platform::Rx::Disposable _languageChanged;
};

} // namespace Framework::Localization
