#pragma once

#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Platform/DI/Injection.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceCredential.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceRemoteConfig.h"

#include <memory>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// The marketplace's switch: while "ZUDA" switches it off, or the build has no credential, every
// call stops here (no button, nothing on return or at start-up, and the stored flag is neither
// read nor cleared); otherwise it passes to the service. Main thread only.
class ZUDAMarketplaceDisabledService final : public Api::Bank::IGCOWMarketplaceService
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Bank::IGCOWMarketplaceService>,
                                             std::shared_ptr<IGCOWMarketplaceRemoteConfig>,
                                             std::shared_ptr<IGCOWMarketplaceCredential>>;

    ZUDAMarketplaceDisabledService(std::shared_ptr<Api::Bank::IGCOWMarketplaceService> inner,
                                   std::shared_ptr<IGCOWMarketplaceRemoteConfig> remoteConfig,
                                   std::shared_ptr<IGCOWMarketplaceCredential> credential)
        : _inner(std::move(inner)), _remoteConfig(std::move(remoteConfig)), _credential(std::move(credential))
    {
    }

    bool EnableBankButton() const override { return IsEnabled() && _inner->EnableBankButton(); }
    void Initialize() override
    {
        if (IsEnabled())
            _inner->Initialize();
    }
    void Cleanup() override
    {
        if (IsEnabled())
            _inner->Cleanup();
    }
    Platform::Task<> TryShowOnBootAsync() override
    {
        return IsEnabled() ? _inner->TryShowOnBootAsync() : Platform::Task<>::CompletedTask();
    }
    void OpenMarketplace() override
    {
        if (IsEnabled())
            _inner->OpenMarketplace();
    }
    void FocusChange(bool onFocus) override
    {
        if (IsEnabled())
            _inner->FocusChange(onFocus);
    }
    bool ShouldShowOnBoot() override { return IsEnabled() && _inner->ShouldShowOnBoot(); }

private:
    bool IsEnabled() const
    {
        return _remoteConfig->Model().IsEnabled && !_credential->PlacementId().empty() &&
               !_credential->Secret().empty() && !_credential->SiteLink().empty();
    }

    std::shared_ptr<Api::Bank::IGCOWMarketplaceService> _inner;
    std::shared_ptr<IGCOWMarketplaceRemoteConfig> _remoteConfig;
    std::shared_ptr<IGCOWMarketplaceCredential> _credential;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
