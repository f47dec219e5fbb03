// The sticker entry's unlock level in the whole game, in this process, against the local server:
// once the boot has ended, the sticker list source holds the "stickersModel" level of the server's
// remote configuration (the packaged fallback's empty model would give 0, stickers off).

#include "Api/DressUp/IStickersService.h"
#include "BootEndSubscription.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Support/Net/TestDevServer.h"
#include "WholeGameRun.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class UnlockLevelReader final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<int> unlockLevel = std::make_shared<int>(-1);

protected:
    void Update() override
    {
        auto* container = Platform::Engine::Engine::Require().Scenes().RootContainer();
        if (container == nullptr)
            return;
        _bootEnd.Once(*this, *container,
                      [this, container](const Platform::Unit&)
                      {
                          *unlockLevel = container->Resolve<Drapo::ApplicationLayer::DressUpServices::IStickersService>()->UnlockLevel();
                          Platform::Engine::Application::Quit();
                      });
    }

private:
    Support::BootEndSubscription _bootEnd;
};

TEST(StickersRemoteConfigFlowTest, AfterTheBootTheStickerUnlockLevelIsTheServersDocuments)
{
    DevServer::ServerOptions options;
    options.TutorialDone = true;
    Support::InProcessDevServer server(options);
    std::shared_ptr<int> unlockLevel;
    const auto run = Support::RunWholeGame(server, 6000,
                                           [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                           {
                                               auto& object = Platform::Engine::GameObject::Create("UnlockLevelReader");
                                               Platform::Engine::Object::DontDestroyOnLoad(object);
                                               unlockLevel = object.AddComponent<UnlockLevelReader>().unlockLevel;
                                           });
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(unlockLevel);
    EXPECT_EQ(*unlockLevel, 3) << run.log;
}

} // namespace
