/*
 * Maps three game-level facts to user properties: each method picks the property key and hands the
 * value straight on, with no state of its own beyond the shared service.
 */
#include "Services/Analytics/GamePropertyService.h"

#include "Platform/Engine/Application.h"

namespace Drapo::ApplicationLayer::Analytics
{

GamePropertyService::GamePropertyService(
    std::shared_ptr<Api::Analytics::IUserPropertyService> userPropertyService)
    : _userPropertyService(std::move(userPropertyService))
{
}

void GamePropertyService::DeviceId(const std::string& id)
{
    _userPropertyService->SetOnce("player_id", id);
}

void GamePropertyService::AdvertisingId(const std::string& id)
{
    const bool android =
        Platform::Engine::Application::Platform() == Platform::Engine::RuntimePlatform::Android;
    // The key is chosen at each call: Android sends GAID, every other platform sends AID.
    _userPropertyService->Set(android ? "GAID" : "AID", id);
}

void GamePropertyService::PushNotification(bool enabled)
{
    _userPropertyService->Set("push_notification_enabled", enabled);
}

} // namespace Drapo::ApplicationLayer::Analytics
