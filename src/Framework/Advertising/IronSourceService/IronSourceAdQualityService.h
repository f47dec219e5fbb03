#pragma once

#include "Framework/Advertising/IronSourceService/IAdQualityService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::Advertising::IronSourceService
{

// The ad-quality SDK over its stand-in: started once, with the SDK's answer setting
// `AdQualityInitialized`; a later player id reaches only a confirmed SDK. The SDK's callback
// holds the service weakly, so an answer after the service has gone changes nothing.
class IronSourceAdQualityService final : public IAdQualityService,
                                         public std::enable_shared_from_this<IronSourceAdQualityService>
{
public:
    using Interfaces = Platform::DI::Interfaces<IAdQualityService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* CallbackLogTag = "AdQualitySdkInit";

    explicit IronSourceAdQualityService(std::shared_ptr<Platform::ILogger> logger);

    void Initialize(const std::string& userId, const std::string& appKey) override;
    std::optional<bool> AdQualityInitialized() const override { return _adQualityInitialized; }
    void SetAdQualityInitialized(std::optional<bool> value) override { _adQualityInitialized = value; }

private:
    class AdQualitySdkInit;

    std::optional<bool> _adQualityInitialized;
    std::shared_ptr<Platform::ILogger> _logger;
    std::string _userId;
};

} // namespace Framework::Advertising::IronSourceService
