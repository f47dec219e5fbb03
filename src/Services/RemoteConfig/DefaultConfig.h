#pragma once

#include "Platform/Tasks/Task.h"
#include "Platform/Text/JsonValue.h"
#include "Services/RemoteConfig/IConfigProvider.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::RemoveConfig
{

// The fallback values packed with the application: one JSON object in the streaming assets'
// "Configs/" folder whose members are the remote keys, each value a nested JSON value or a text
// holding the JSON text. Main thread only.
class DefaultConfig final : public IConfigProvider, public std::enable_shared_from_this<DefaultConfig>
{
public:
    // The file "Configs/<filename>.json" of the streaming assets.
    explicit DefaultConfig(const std::string& filename);

    const std::string& ConfigUri() const { return _configUri; }

    // Reads the file (as a file, through the engine's web request) and keeps its members. Fails
    // with the web request's WebRequestException when it cannot be read, with JsonException when
    // it is not a JSON object. Writes "Loading fallback config: <address>" to the default log.
    Platform::Task<> LoadConfigs();
    // A text member's text, any other member's JSON text, the empty text for a missing key.
    std::string GetConfigJson(const std::string& key) override;

private:
    static Platform::Task<> Load(std::shared_ptr<DefaultConfig> self);

    std::string _configUri;
    Platform::Text::JsonObject _configs;
};

} // namespace Drapo::ApplicationLayer::RemoveConfig
