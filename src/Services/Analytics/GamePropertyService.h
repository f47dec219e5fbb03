/*
 * Declares the injectable adapter that keeps property keys out of its callers: they pass plain
 * values through the interface, and one shared property service receives them under the keys
 * chosen in the implementation.
 */
#pragma once

#include "Api/Analytics/IGamePropertyService.h"
#include "Api/Analytics/IUserPropertyService.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Analytics
{

// The player's analytics properties, forwarded to the dispatcher's property side.
class GamePropertyService final : public Api::Analytics::IGamePropertyService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Analytics::IGamePropertyService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Analytics::IUserPropertyService>>;

    explicit GamePropertyService(std::shared_ptr<Api::Analytics::IUserPropertyService> userPropertyService);

    // Goes out through SetOnce, unlike the two below, which use Set.
    void DeviceId(const std::string& id) override;
    void AdvertisingId(const std::string& id) override;
    void PushNotification(bool enabled) override;

private:
    std::shared_ptr<Api::Analytics::IUserPropertyService> _userPropertyService;
};

} // namespace Drapo::ApplicationLayer::Analytics
