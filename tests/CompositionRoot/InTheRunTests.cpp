// The composition root started by the engine host in this process, headless, against a local
// server, as `drapo` runs it: what the run draws and does once its root stands. An in-game alert
// raised after the boot is drawn above the screen; a dialog shown while the loading screen shows
// is drawn above it and above a scene's canvas made later; and a sign-in through each stand-in
// (Google, Apple, Facebook) reaches the server the run was started with and gives a credential
// that server takes.

#include "Api/Authentication/IAppleAuthentication.h"
#include "Api/Authentication/IFacebookAuthentication.h"
#include "Api/Authentication/IGoogleAuthentication.h"
#include "Api/Loading/ILoadingService.h"
#include "Api/Popups/IInGamePopupService.h"
#include "CompositionRoot/RootScene.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Sdk/Apple/AppleAuthManager.h"
#include "Platform/Sdk/Facebook/FB.h"
#include "Platform/Sdk/Google/GoogleSignIn.h"
#include "Services/Boot/Bootstrap.h"
#include "Support/ChildProgram.h"
#include "Support/Net/SignInStandIns.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Platform::Engine::Color32;

// Calls `act` with the root container once, when the composition root reports its first
// boot's end (`atBootEnd`) or when its loading screen starts (otherwise), and `everyFrame` on
// every frame after that.
class RunWatcher final : public Platform::Engine::Behaviour
{
public:
    bool atBootEnd = true;
    std::function<void(Platform::DI::DiContainer&)> act;
    std::function<void(Platform::DI::DiContainer&)> everyFrame;

protected:
    void Update() override
    {
        auto* container = Platform::Engine::Engine::Require().Scenes().RootContainer();
        if (container == nullptr)
            return;
        if (!_subscribed)
        {
            _subscribed = true;
            auto fire = [this, container](const Platform::Unit&)
            {
                // NOTE: the subscription ends with this component, before the container.
                if (_acted)
                    return;
                _acted = true;
                act(*container);
            };
            if (atBootEnd)
            {
                auto bootstrap = std::dynamic_pointer_cast<Drapo::ApplicationLayer::Boot::Bootstrap>(
                    container->Resolve<Drapo::Api::Boot::IBootstrap>());
                bootstrap->Ended().Subscribe(fire).AddTo(*this);
            }
            else
                container->Resolve<Drapo::ApplicationLayer::Loading::ILoadingService>()->StartProgress().Subscribe(fire).AddTo(
                    *this);
        }
        if (_acted && everyFrame)
            everyFrame(*container);
    }

private:
    bool _subscribed = false;
    bool _acted = false;
};

// Runs the game headless in this process against `server` on the data folder `data`, with the
// watcher that `setUp` arranges; the run's exit status.
int RunGame(const std::string& server, const std::filesystem::path& data, std::vector<std::string> extra,
            const std::function<void(RunWatcher&)>& setUp)
{
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    std::vector<std::string> arguments{"drapo", "--headless", "--frames", "3600", "--server", server,
                                       "--data-dir", data.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::vector<const char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    Drapo::CompositionRoot::RootScene root;
    return Platform::Engine::EngineHost::Main(
        static_cast<int>(argv.size()), argv.data(),
        [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
        {
            root.Start(engine, options);
            auto& object = Platform::Engine::GameObject::Create("RunWatcher");
            Platform::Engine::Object::DontDestroyOnLoad(object);
            setUp(object.AddComponent<RunWatcher>());
        });
}

std::unique_ptr<Platform::Engine::Texture2D> ReadPng(const std::filesystem::path& path)
{
    auto texture = std::make_unique<Platform::Engine::Texture2D>(1, 1);
    const std::string text = Support::ReadText(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (!bytes.empty())
        texture->LoadImage(bytes);
    return texture;
}

testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 10)
{
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ")";
}

std::string Address(uint16_t port)
{
    return "http://127.0.0.1:" + std::to_string(port);
}

// An alert the game raises once it has booted: the popup area's backdrop and the alert's body and
// button are drawn above the screen (pixels from the bottom-left corner of the 450 × 974 frame).
TEST(InTheRunTest, AnInGameAlertRaisedInTheRunIsDrawn)
{
    Support::TempFolder folder;
    Support::InProcessDevServer server;
    const auto shot = folder.Path() / "alert.png";
    bool raised = false;
    ASSERT_EQ(RunGame(Address(server.Port()), folder.Path() / "client",
                      {"--frames-after-boot", "60", "--screenshot", shot.string()},
                      [&](RunWatcher& watcher)
                      {
                          watcher.act = [&](Platform::DI::DiContainer& container)
                          {
                              raised = true;
                              container.Resolve<Drapo::Api::Popups::IInGamePopupService>()->ShowAlert(
                                  "Connection", "The server is busy", "OK");
                          };
                      }),
              0);
    ASSERT_TRUE(raised);
    const auto frame = ReadPng(shot);
    ASSERT_EQ(frame->Width(), 450);
    EXPECT_TRUE(Near(frame->GetPixel(60, 500), Color32{250, 242, 247, 255})) << "the alert's body";
    EXPECT_TRUE(Near(frame->GetPixel(225, 395), Color32{219, 64, 133, 255})) << "its button";
    int titleInk = 0;
    for (int x = 100; x < 350; ++x)
        for (int y = 570; y < 590; ++y)
            titleInk += frame->GetPixel(x, y).r < 120 ? 1 : 0;
    EXPECT_GT(titleInk, 50) << "its title";
}

// The dialogs' canvas lies above the scenes' canvases: a dialog shown while the loading screen
// shows covers it, and so does it cover a scene's canvas made after it (as an additive scene's
// is): the waiting loader's dark veil over both, its white mark in the middle.
TEST(InTheRunTest, ADialogShownDuringTheLoadingScreenIsDrawnAboveItAndAboveALaterScenesCanvas)
{
    using namespace Platform::Engine;
    Support::TempFolder folder;
    Support::InProcessDevServer server;
    const auto shot = folder.Path() / "loader.png";
    std::optional<Platform::Task<>> shown;
    int frames = 0;
    ASSERT_EQ(RunGame(Address(server.Port()), folder.Path() / "client",
                      {"--frames-after-boot", "1", "--screenshot", shot.string(), "--screenshot-frame", "2"},
                      [&](RunWatcher& watcher)
                      {
                          watcher.atBootEnd = false;
                          watcher.act = [&](Platform::DI::DiContainer& container)
                          {
                              shown.emplace(container.Resolve<Framework::Dialogs::DialoguesSystem>()
                                                ->Show<Drapo::PresentationLayer::Views::Common::Dialogs::WaitingFullScreenLoader>());
                          };
                          // A frame later, a scene's canvas over the lower half of the screen. The
                          // frame is taken two frames after the loader's fade has ended: its count
                          // starts again on every frame before (a loaded machine may take longer
                          // than the fade to show the dialog).
                          watcher.everyFrame = [&](Platform::DI::DiContainer& container)
                          {
                              auto* loader = container.Resolve<Framework::Dialogs::DialoguesSystem>()
                                                 ->Loaded<Drapo::PresentationLayer::Views::Common::Dialogs::WaitingFullScreenLoader>();
                              auto* group = loader != nullptr ? loader->GetGameObject().GetComponent<CanvasGroup>() : nullptr;
                              if (frames < 2 || group == nullptr || group->Alpha() < 0.999f)
                                  EngineHost::StartFrameCount();
                              if (++frames != 2)
                                  return;
                              auto& canvas = GameObject::CreateWithTransform<RectTransform>("SceneCanvas");
                              canvas.AddComponent<Canvas>();
                              auto& half = GameObject::CreateWithTransform<RectTransform>("LowerHalf", &canvas.GetTransform());
                              auto& rect = static_cast<RectTransform&>(half.GetTransform());
                              rect.SetAnchorMin({0.0f, 0.0f});
                              rect.SetAnchorMax({1.0f, 0.5f});
                              rect.SetSizeDelta({0.0f, 0.0f});
                              half.AddComponent<Image>().SetColor({0.0f, 1.0f, 0.0f, 1.0f});
                          };
                      }),
              0);
    ASSERT_TRUE(shown.has_value());
    ASSERT_GT(frames, 2);
    const auto frame = ReadPng(shot);
    ASSERT_EQ(frame->Width(), 450);
    // The loading screen's cover (250, 219, 230) and the scene's green beneath a veil of black at 0.6.
    EXPECT_TRUE(Near(frame->GetPixel(20, 900), Color32{100, 88, 92, 255})) << "the veil over the cover";
    EXPECT_TRUE(Near(frame->GetPixel(20, 100), Color32{0, 102, 0, 255})) << "the veil over the scene's canvas";
    // The mark's two white squares pulse against each other (one fades out as the other fades in),
    // so at its centre at least 0.88 of white lies over the veiled circle whatever the phase.
    const Color32 mark = frame->GetPixel(225, 487);
    EXPECT_GE(std::min({mark.r, mark.g, mark.b}), 236)
        << "the loader's mark: (" << int(mark.r) << ", " << int(mark.g) << ", " << int(mark.b) << ")";
}

// Each stand-in signs in through the root's bindings against the server process the run was
// started with; the server's Firebase exchange takes what it issued.
TEST(InTheRunTest, ASignInThroughEachStandInReachesTheServerOfTheCommandLine)
{
    Support::TempFolder folder;
    Support::DevServerProcess server;
    Platform::Sdk::Apple::AppleAuthManager::SetCurrentPlatformSupported(true);
    struct Outcome
    {
        std::optional<Platform::Task<bool>> google, apple, facebook;
        std::string googleToken, appleToken, appleNonce, facebookToken;
    };
    auto outcome = std::make_shared<Outcome>();
    const int status = RunGame(
        Address(server.Port()), folder.Path() / "client", {"--frames-after-boot", "180"},
        [&](RunWatcher& watcher)
        {
            watcher.act = [outcome](Platform::DI::DiContainer& container)
            {
                outcome->google.emplace(container.Resolve<Drapo::Api::Authentication::IGoogleAuthentication>()->SignIn());
                outcome->apple.emplace(container.Resolve<Drapo::Api::Authentication::IAppleAuthentication>()->SignIn());
                outcome->facebook.emplace(
                    container.Resolve<Drapo::Api::Authentication::IFacebookAuthentication>()->SignIn());
            };
            watcher.everyFrame = [outcome](Platform::DI::DiContainer& container)
            {
                auto apple = container.Resolve<Drapo::Api::Authentication::IAppleAuthentication>();
                apple->ExecutePendingCallbacks();
                auto done = [](const std::optional<Platform::Task<bool>>& task)
                { return task && task->IsCompleted() && task->IsCompletedSuccessfully() && task->Result(); };
                if (done(outcome->google) && outcome->googleToken.empty())
                    outcome->googleToken =
                        container.Resolve<Drapo::Api::Authentication::IGoogleAuthentication>()->IdToken();
                if (done(outcome->apple) && outcome->appleToken.empty())
                {
                    outcome->appleToken = apple->IdToken();
                    outcome->appleNonce = apple->RawNonce();
                }
                if (done(outcome->facebook) && outcome->facebookToken.empty())
                    outcome->facebookToken =
                        container.Resolve<Drapo::Api::Authentication::IFacebookAuthentication>()->AccessToken();
            };
        });
    Platform::Sdk::Apple::AppleAuthManager::ResetStandIn();
    Platform::Sdk::Google::GoogleSignIn::ResetStandIn();
    Platform::Sdk::Facebook::FB::ResetStandIn();
    ASSERT_EQ(status, 0);
    ASSERT_FALSE(outcome->googleToken.empty()) << "Google";
    ASSERT_FALSE(outcome->appleToken.empty()) << "Apple";
    ASSERT_FALSE(outcome->facebookToken.empty()) << "Facebook";

    Support::FrameLoop loop;
    Support::SignInStandIns standIns(loop, server.BaseUrl());
    EXPECT_EQ(standIns.Exchange("google.com", outcome->googleToken).StatusCode, 200);
    EXPECT_EQ(standIns.Exchange("apple.com", outcome->appleToken, outcome->appleNonce).StatusCode, 200);
    EXPECT_EQ(standIns.Exchange("facebook.com", std::nullopt, std::nullopt, outcome->facebookToken).StatusCode, 200);
}

} // namespace
