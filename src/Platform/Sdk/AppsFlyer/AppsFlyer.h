#pragma once

#include "Platform/Text/JsonValue.h"
#include "Platform/Text/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::AppsFlyer
{

// What the attribution SDK calls on the scene object named in `getConversionData`: its component
// that implements this contract receives the install's conversion data (a JSON text) or the
// failure's text, and the app-open attribution or its failure.
class IAppsFlyerConversionData
{
public:
    virtual ~IAppsFlyerConversionData() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The SDK's native side of one platform. This machine runs the Android one.
class IAppsFlyerNativeBridge
{
public:
    virtual ~IAppsFlyerNativeBridge() = default;
};

// The Android side: the device's id and the push token used to measure uninstalls.
class AppsFlyerAndroid final : public IAppsFlyerNativeBridge
{
public:
    void setAndroidIdData(const std::string& androidId);
    void updateServerUninstallToken(const std::string& token);
};

// How the stand-in answers a conversion-data request.
enum class ConversionAnswer
{
    // onConversionDataSuccess with the answer's text.
    Data,
    // onConversionDataFail with the answer's text.
    Failure,
    // Nothing at all, as when the attribution servers cannot be reached.
    Silence,
};

// One event as the SDK was given it.
struct SentEvent
{
    std::string Name;
    Text::OrderedMap<std::string, std::string> Values;
};

// What the client has called on the SDK, for whoever checks (no server is reached).
struct AppsFlyerRecords
{
    std::optional<bool> IsDebug;
    // The developer key and application id of `initSDK`; empty before it.
    std::vector<std::pair<std::string, std::string>> Initializations;
    int StartCount = 0;
    std::vector<std::string> ConversionDataRequests;
    std::vector<SentEvent> Events;
    std::vector<std::string> CustomerUserIds;
    std::vector<std::string> UninstallTokens;
    std::vector<std::string> AndroidIds;
};

// The attribution SDK. The application hands it events and ids; it answers the request for the
// install's conversion data through the callbacks of the named scene object (an active object
// of that name with an `IAppsFlyerConversionData` component), one frame after the request, by
// the answer a test set (by default an organic install's data, without a media source). A
// request whose object cannot be found then is dropped, as the SDK drops it. Main thread only;
// nothing here throws into its caller.
class AppsFlyer
{
public:
    // The organic install's data of the default answer.
    static constexpr const char* OrganicConversionData = R"({"af_status":"Organic","is_first_launch":true})";

    static void setIsDebug(bool isDebug);
    static void initSDK(const std::string& devKey, const std::string& appId);
    static void startSDK();
    static void getConversionData(const std::string& objectName);
    static void sendEvent(const std::string& eventName,
                          const Text::OrderedMap<std::string, std::string>& eventValues);
    static void setCustomerUserId(const std::string& id);
    // The native side in use (never null).
    static IAppsFlyerNativeBridge* instance();

    // The JSON object of a callback's text as a map of its members; the empty map for a text
    // that is not a JSON object.
    static Text::JsonObject CallbackStringToDictionary(const std::string& text);

    // Test entries: the answer to the next requests, and what was called so far.
    static void SetConversionAnswer(ConversionAnswer answer, std::string text = OrganicConversionData);
    static AppsFlyerRecords Records();
    // Forgets the records and the answer; requests still waiting for their frame are dropped
    // (test fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::AppsFlyer
