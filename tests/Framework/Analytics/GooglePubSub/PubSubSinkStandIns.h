/*
 * Gives a test container everything the analytics sink asks for, so that installing analytics
 * neither reaches the network nor needs a device. One function, called with the test's container,
 * binds default settings and a shared instance of each stub. The stubs answer at once with empty,
 * false or already completed results and keep nothing they are given. The locker and the storage
 * are the exception: they are bound to the framework's own implementations.
 */
#pragma once

// What the cloud topic's sink needs from the container, for tests that install the analytics
// installer without publishing: settings that name no credential (so the sink is off) and
// inert stand-ins for every other dependency.

#include "Api/Client/GooglePubSubSettings.h"
#include "Api/Client/IGoogleEventPublisher.h"
#include "Api/ExternalIP/IExternalIPService.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Identifiers/IIdentifierService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Core/Async/IAsyncLocker.h"
#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/DI/DiContainer.h"

namespace Support
{

// Every Connect overload drops its arguments, so Connected stays false even after a connect.
// PublishAsync discards the batch and returns a finished task, so code awaiting it goes on without
// waiting.
struct InertPubSubPublisher final : Drapo::Client::IGoogleEventPublisher
{
    bool Connected() const override { return false; }
    void Connect(const std::string&) override {}
    void Connect(const std::string&, const std::string&) override {}
    void Connect(const std::string&, const std::string&, const std::string&) override {}
    void Connect(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    Platform::Task<> PublishAsync(std::vector<std::string>) override
    {
        return Platform::Task<>::CompletedTask();
    }
};

struct InertDevice final : Framework::Device::IDeviceInformationProvider
{
    // Only the device type carries a value, Android; the other two parts of the result are empty.
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {"", Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android, {}};
    }
};

struct InertExternalIP final : Drapo::Api::ExternalIP::IExternalIPService
{
    // Stays without a value even after Fetch has completed, so callers run the path for an unknown
    // address.
    std::optional<std::string> GetExternalIPAddress() override { return std::nullopt; }
    Platform::Task<> Fetch() override { return Platform::Task<>::CompletedTask(); }
};

struct InertIdentifiers final : Drapo::Api::Identifiers::IIdentifierService
{
    std::optional<std::string> GetAdvertisingIdentifier() override { return std::nullopt; }
    std::string GetVendorIdentifier() override { return {}; }
};

struct InertFeatures final : Drapo::Api::FeatureFlag::IFeatureFlagService
{
    bool IsEnabledStepStatusEventLogin() const override { return false; }
    bool IsEnabledStreakRepair() const override { return false; }
    bool IsEnabledTrackingLoadingSteps() const override { return false; }
    // The one flag that is on, so this flag is not what keeps the sink quiet; that is left to the
    // settings bound below.
    bool IsEnableGooglePubSubEvents() const override { return true; }
    bool IsEnabledIncentivizedAdsButton() const override { return false; }
    bool IsEnabledUploadLookImage() const override { return false; }
    bool IsEnabledFlashSale() const override { return false; }
    bool IsZendeskEnabled() const override { return false; }
    bool IsFirstTutorialAnimationEnabled() const override { return false; }
};

struct InertTimeSync final : Framework::Core::TimeSynchronizer::ITimeSync
{
    // Gives an empty std::function whatever was set before; calling it unchecked throws
    // std::bad_function_call.
    std::function<void()> PlayerHasCheat() const override { return {}; }
    void SetPlayerHasCheat(std::function<void()>) override {}
    // A default DateTime on every call: time never advances here, and ValidateAndSetTime does not
    // change it.
    Platform::DateTime TimeUtcNow() const override { return {}; }
    Platform::Task<> FocusHasChanged(bool) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> ValidateAndSetTime() override { return Platform::Task<>::CompletedTask(); }
};

inline void BindPubSubSinkStandIns(Platform::DI::DiContainer& container)
{
    // Default-constructed on purpose: filling in a credential here would take away what keeps the
    // sink off.
    container.Bind<Drapo::Client::GooglePubSubSettings>().FromInstance(
        std::make_shared<Drapo::Client::GooglePubSubSettings>());
    container.Bind<Drapo::Client::IGoogleEventPublisher>().FromInstance(
        std::make_shared<InertPubSubPublisher>());
    container.Bind<Framework::Device::IDeviceInformationProvider>().FromInstance(
        std::make_shared<InertDevice>());
    container.Bind<Drapo::Api::ExternalIP::IExternalIPService>().FromInstance(
        std::make_shared<InertExternalIP>());
    container.Bind<Drapo::Api::Identifiers::IIdentifierService>().FromInstance(
        std::make_shared<InertIdentifiers>());
    container.Bind<Drapo::Api::FeatureFlag::IFeatureFlagService>().FromInstance(
        std::make_shared<InertFeatures>());
    container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(
        std::make_shared<InertTimeSync>());
    // Transient, so each resolve makes a new locker and two consumers never block each other
    // through it.
    container.Bind<Framework::Core::Async::IAsyncLocker>()
        .To<Framework::Core::Async::SemaphoreSlimAsyncLocker>()
        .AsTransient();
    // Single, so all consumers resolved from this container share one storage and see each other's
    // writes.
    container.Bind<Framework::Storage::IApplicationStorage>()
        .To<Framework::Storage::PlayerPrefsStorage>()
        .AsSingle();
}

} // namespace Support
