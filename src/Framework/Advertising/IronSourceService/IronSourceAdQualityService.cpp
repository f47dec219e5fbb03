/*
 * Starts the ad-quality SDK and tracks the outcome in an optional flag that is empty until the
 * first Initialize. That call sets it to false and hands the SDK a callback object, which later
 * writes the result back. Further calls see a filled flag and return early, at most passing on a
 * changed player id.
 */
#include "Framework/Advertising/IronSourceService/IronSourceAdQualityService.h"

#include "Platform/Sdk/IronSource/IronSourceAdQuality.h"

#include <algorithm>
#include <cctype>

namespace Framework::Advertising::IronSourceService
{

namespace Sdk = Platform::Sdk::IronSource;

namespace
{

// The error kind as the SDK names it.
std::string ErrorName(Sdk::ISAdQualityInitError error)
{
    switch (error)
    {
    case Sdk::ISAdQualityInitError::AdQualityAlreadyInitialized:
        return "AdQualityAlreadyInitialized";
    case Sdk::ISAdQualityInitError::ExceptionOnInit:
        return "ExceptionOnInit";
    case Sdk::ISAdQualityInitError::IllegalAppKey:
        return "IllegalAppKey";
    case Sdk::ISAdQualityInitError::IllegalUserId:
        return "IllegalUserId";
    }
    // Reached for a value outside the named kinds, which is then logged as its number.
    return std::to_string(static_cast<int>(error));
}

} // namespace

// Owns the logger but refers to the service weakly, so a late result is still logged after the
// service is gone and the SDK does not prolong its life.
class IronSourceAdQualityService::AdQualitySdkInit final : public Sdk::ISAdQualityInitCallback
{
public:
    AdQualitySdkInit(std::shared_ptr<Platform::ILogger> logger, std::weak_ptr<IronSourceAdQualityService> service)
        : _logger(std::move(logger)), _service(std::move(service))
    {
    }

    void adQualitySdkInitSuccess() override
    {
        _logger->Log(CallbackLogTag, "IronSource AdQuality SDK was successfully initialized");
        if (auto service = _service.lock())
            service->SetAdQualityInitialized(true);
    }

    void adQualitySdkInitFailed(Sdk::ISAdQualityInitError error, const std::string& message) override
    {
        _logger->LogError(CallbackLogTag, "AdQuality SDK initialization failed :: Error type: " +
                                              ErrorName(error) + "\nMessage: " + message);
        if (auto service = _service.lock())
            service->SetAdQualityInitialized(false);
    }

private:
    std::shared_ptr<Platform::ILogger> _logger;
    std::weak_ptr<IronSourceAdQualityService> _service;
};

namespace
{

bool IsBlank(const std::string& text)
{
    // Empty text counts as blank, since all_of is true for an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

IronSourceAdQualityService::IronSourceAdQualityService(std::shared_ptr<Platform::ILogger> logger)
    : _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
}

void IronSourceAdQualityService::Initialize(const std::string& userId, const std::string& appKey)
{
    // After a confirmed start for "7", a call with "7" changes nothing and one with "8" is passed
    // on. While the flag is false, "8" has no effect and _userId stays "7".
    if (_adQualityInitialized.has_value())
    {
        // The SDK is started once per run; a confirmed one is only told of a new player.
        if (*_adQualityInitialized && !IsBlank(_userId) && userId != _userId)
        {
            Sdk::IronSourceAdQuality::ChangeUserId(userId);
            _userId = userId;
        }
        return;
    }
    Sdk::ISAdQualityConfig config;
    config.UserId = userId;
    config.AdQualityInitCallback = std::make_shared<AdQualitySdkInit>(_logger, weak_from_this());
    config.LogLevel = Sdk::ISAdQualityLogLevel::WARNING;
    config.TestMode = false;
    _userId = userId;
    // Set before the SDK is called: a callback that ran inside that call would otherwise have its
    // result overwritten with false.
    _adQualityInitialized = false;
    Sdk::IronSourceAdQuality::Initialize(appKey, std::move(config));
}

} // namespace Framework::Advertising::IronSourceService
