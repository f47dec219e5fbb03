#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Drapo::ApplicationLayer::RemoveConfig
{

// The keys of the remote configuration in the fixed order of their parse, and the step that
// parses each one. A consumer attaches its key's typed step: the text read into its model with
// the JSON layer's default settings, then the consumer's `UpdateModel`. A key whose consumer is not
// attached yet keeps an untyped step that checks the value the same way (it must be a JSON
// object) and applies nothing, so a missing, empty, null or malformed value fails at that key
// as it will once the consumer is there.
//
// A step fails with "[Parse Exception] Model is null" for an empty or missing text or the JSON
// null, with JsonException for text that does not read as the model, and with whatever the
// consumer's `UpdateModel` throws. Main thread only.
class RemoteConfigParseTable
{
public:
    static constexpr const char* ParseExceptionLogTag = "[Parse Exception]";
    static constexpr std::array<const char*, 27> Keys{
        "iapProducts",      "rateUs",
        "specialOffersConfig", "forceUpdate",
        "bankModel",        "social",
        "checkoutIAP",      "texture_cache",
        "localization_version", "holidayPopup",
        "partners",         "stickersModel",
        "bottomMenu",       "advertisingPlacements",
        "starPassGraphics", "extraRewardsFlow",
        "loadingErrorFlow", "featureFlags",
        "serverCacheSaving", "repairRewardConfig",
        "AccountProgress",  "fetchConfigSettings",
        "AppsFlyerConversionConfig", "ZUDA",
        "tapjoy",           "tutorial",
        "tapResearch",
    };

    struct Row
    {
        std::string Key;
        // Parses the value's text and hands the model on; null while no consumer is attached.
        std::function<void(const std::string& text)> Apply;
    };

    RemoteConfigParseTable();

    // Puts the consumer's typed step at its key's place (a key outside the table is a caller
    // error).
    template <typename T> void Attach(std::shared_ptr<Api::RemoteConfig::IRemoteConfig<T>> consumer)
    {
        std::string key = consumer->RemoteConfigKey();
        AttachStep(std::move(key), [consumer](const std::string& text) { consumer->UpdateModel(ParseModel<T>(text)); });
    }

    const std::vector<Row>& Rows() const { return _rows; }
    bool IsAttached(std::string_view key) const;

    // Runs the step of one row.
    static void Run(const Row& row, const std::string& text);

    // The text read into T; fails as described above.
    template <typename T> static T ParseModel(const std::string& text)
    {
        if (IsBlank(text))
            throw ModelIsNull();
        std::optional<T> model = Platform::Text::Json::Deserialize<std::optional<T>>(text);
        if (!model)
            throw ModelIsNull();
        return std::move(*model);
    }

private:
    static bool IsBlank(const std::string& text);
    static Platform::Exception ModelIsNull();
    static void ParseUntyped(const std::string& text);
    void AttachStep(std::string key, std::function<void(const std::string&)> apply);

    std::vector<Row> _rows;
};

} // namespace Drapo::ApplicationLayer::RemoveConfig
