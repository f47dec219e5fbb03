#pragma once

#include "Api/Bank/IAdvertisingService.h"
#include "Framework/Advertising/AdvertisingService/IAdvertisingService.h"
#include "Platform/DI/Injection.h"

namespace Framework::Advertising::AdvertisingService::NullObjects
{

// The advertising of a build without an ad network: nothing starts, no format exists, the server
// is never asked and there is no credit (-1).
class NullAdvertisingService final : public AdvertisingService::IAdvertisingService,
                                     public Drapo::ApplicationLayer::Bank::IAdvertisingService
{
public:
    using Interfaces = Platform::DI::Interfaces<AdvertisingService::IAdvertisingService, Drapo::ApplicationLayer::Bank::IAdvertisingService,
                                                Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<>;

    void Initialize(const std::string&) override {}
    Platform::Task<bool> UpdateBalance() override { return Platform::Task<bool>::FromResult(false); }
    int GetCurrency() const override { return -1; }
    void Pause(bool) override {}
    void Dispose() override {}

protected:
    std::shared_ptr<IAdvertising> FindAdvertising(std::type_index) override { return nullptr; }
};

} // namespace Framework::Advertising::AdvertisingService::NullObjects
