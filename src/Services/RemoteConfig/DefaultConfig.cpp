/*
 * Loads a packed JSON file and answers lookups by key from its members. Until LoadConfigs has
 * completed, lookups find no member and give the empty text.
 */
#include "Services/RemoteConfig/DefaultConfig.h"

#include "Framework/Configs/Location/StreamingAssetsLocation.h"
#include "Framework/Core/Web/WebRequest.h"
#include "Platform/Core/Logger.h"
#include "Platform/Text/JsonException.h"

namespace Drapo::ApplicationLayer::RemoveConfig
{

DefaultConfig::DefaultConfig(const std::string& filename)
    : _configUri(Framework::Configs::Location::StreamingAssetsLocation().GetUri(filename, "json"))
{
}

Platform::Task<> DefaultConfig::LoadConfigs()
{
    // Needs an object owned by a shared_ptr; the pointer passed on keeps it alive across the
    // download.
    return Load(shared_from_this());
}

Platform::Task<> DefaultConfig::Load(std::shared_ptr<DefaultConfig> self)
{
    Platform::DefaultLogger().Log("Loading fallback config: " + self->_configUri);
    const std::string text = co_await Framework::Core::Web::WebRequest::Get(self->_configUri);
    Platform::Text::JsonValue root = Platform::Text::JsonValue::Parse(text);
    if (root.GetKind() != Platform::Text::JsonValue::Kind::Object)
        throw Platform::Text::JsonException("The fallback configuration is not a JSON object.", "$");
    // Reached after both checks, so a failed load leaves the earlier members in place.
    self->_configs = std::move(root.AsObject());
}

std::string DefaultConfig::GetConfigJson(const std::string& key)
{
    const Platform::Text::JsonValue* value = _configs.TryGetValue(key);
    if (!value)
        return {};
    // A text member holding {"a":1} is returned without quotes; ToJson would quote and escape it,
    // and a parser would then see a string and not an object.
    if (value->GetKind() == Platform::Text::JsonValue::Kind::String)
        return value->AsString();
    return value->ToJson();
}

} // namespace Drapo::ApplicationLayer::RemoveConfig
