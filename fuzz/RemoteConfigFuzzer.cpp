// The remote configuration as the client reads it: the stand-in's cached document (the fetched
// and current values kept in the data folder between runs), and a configuration document run
// through the fixed parse table with typed consumers attached for a few keys (those whose models
// may hold null lists, texts and nested settings among them).
//
// Input: one byte of mode (bit 0: the text is a configuration document, else the cache file),
// then the text.
//
// A cache that does not read is removed and reads as no values and no fetch. A document's value
// reaches its key's step as the fallback file hands it over (a text as it is, any other value as
// its JSON text, "" when missing); each step applies its model or fails with the library's
// exception types.

#include "Api/AccountProgress/AccountProgressRemoteConfig.h"
#include "Api/Cache/CacheSavingModel.h"
#include "Api/Checkout/ICheckoutIAPService.h"
#include "Api/RemoteConfig/FetchConfigSettingsModel.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/AppsFlyerConversionModel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Sdk/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Text/JsonException.h"
#include "Platform/Text/JsonValue.h"
#include "Services/Loading/ForceUpdateService.h"
#include "Services/Loading/LoadingErrorFlowModel.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"
#include "Services/TextureCache/CacheConfig.h"
#include "Support/FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace
{

using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable;
using Platform::Sdk::Firebase::FirebaseRemoteConfig;
using Platform::Text::JsonValue;

template <typename T>
class Recorder final : public Drapo::Api::RemoteConfig::IRemoteConfig<T>
{
public:
    explicit Recorder(std::string key) : _key(std::move(key)) {}
    std::string RemoteConfigKey() const override { return _key; }
    void UpdateModel(const T&) override { ++updates; }
    int updates = 0;

private:
    std::string _key;
};

RemoteConfigParseTable MakeTable()
{
    namespace App = Drapo::ApplicationLayer;
    RemoteConfigParseTable table;
    table.Attach<Drapo::Api::RemoteConfig::FetchConfigSettingsModel>(
        std::make_shared<Recorder<Drapo::Api::RemoteConfig::FetchConfigSettingsModel>>("fetchConfigSettings"));
    table.Attach<App::Cache::CacheSavingModel>(
        std::make_shared<Recorder<App::Cache::CacheSavingModel>>("serverCacheSaving"));
    table.Attach<App::TextureCache::CacheConfig>(
        std::make_shared<Recorder<App::TextureCache::CacheConfig>>("texture_cache"));
    table.Attach<App::Loading::ForceUpdateRemoteConfig>(
        std::make_shared<Recorder<App::Loading::ForceUpdateRemoteConfig>>("forceUpdate"));
    table.Attach<App::Loading::LoadingErrorFlowModel>(
        std::make_shared<Recorder<App::Loading::LoadingErrorFlowModel>>("loadingErrorFlow"));
    // The models whose lists, texts and nested settings may arrive null.
    table.Attach<App::AccountProgress::AccountProgressRemoteConfig>(
        std::make_shared<Recorder<App::AccountProgress::AccountProgressRemoteConfig>>("AccountProgress"));
    table.Attach<App::Checkout::CheckoutIAPModel>(std::make_shared<Recorder<App::Checkout::CheckoutIAPModel>>("checkoutIAP"));
    using ConversionModel = Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::AppsFlyerConversionModel;
    table.Attach<ConversionModel>(std::make_shared<Recorder<ConversionModel>>("AppsFlyerConversionConfig"));
    return table;
}

void RunDocument(std::string_view text)
{
    JsonValue root;
    try
    {
        root = JsonValue::Parse(text);
    }
    catch (const Platform::Text::JsonException&)
    {
        return;
    }
    if (root.GetKind() != JsonValue::Kind::Object)
        return;
    static const RemoteConfigParseTable table = MakeTable();
    for (const auto& row : table.Rows())
    {
        const JsonValue* value = root.AsObject().TryGetValue(row.Key);
        const std::string valueText =
            !value ? std::string() : value->GetKind() == JsonValue::Kind::String ? value->AsString() : value->ToJson();
        try
        {
            RemoteConfigParseTable::Run(row, valueText);
        }
        catch (const Platform::Exception&)
        {
        }
    }
}

void ReadCache(std::string_view text)
{
    FirebaseRemoteConfig::Reset();
    const auto path = FirebaseRemoteConfig::CachePath();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    auto& config = FirebaseRemoteConfig::DefaultInstance();
    const auto info = config.Info();
    for (const char* key : RemoteConfigParseTable::Keys)
        (void)config.GetValue(key);
    if (!std::filesystem::exists(path))
    {
        Fuzz::Require(info.FetchTime == Platform::DateTime(), "a dropped cache kept its fetch time");
        Fuzz::Require(config.GetValue("rateUs").StringValue().empty(), "a dropped cache kept a value");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::MainThread::Bind();
    Fuzz::SilenceDefaultLogger();
    ::setenv("DRAPO_DATA_DIR", Fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view text = Fuzz::AsText(data + 1, size - 1);
    if (data[0] & 1)
        RunDocument(text);
    else
        ReadCache(text);
    return 0;
}
