// Sharing the look: the tap reports the share with the selected challenge's id (none without a
// selection); the shot shows the model and its background alone, taken with the camera narrowed
// to those layers and the camera's mask put back after (also when the shot fails); the logo is
// stamped; the text is the message, a line break and the store link; the share sheet gets the
// picture, which is freed right after; then the platform's share event goes to every sink.

#include "Framework/ApplicationLayer/Links.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Button.h"
#include "Services/Analytics/AnalyticsFakes.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Screenshot/FakeScreenshotService.h"
#include "Support/Fakes/Sharing/FakeSharingService.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Presenters/Commands/ShareLookCommand.h"
#include "Views/DressUp/Submit/ShareDialogButton.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

using namespace Platform::Engine;
using Drapo::DressUp::Views::Submit::ShareDialogButton;

namespace
{

// Stands in for the game's event service and keeps the reported shares in call order, so a test
// can check both how many there were and what each one carried.
class Shares final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackShare(const std::string& shareType, std::optional<int> challengeId) override
    {
        tracked.push_back({shareType, challengeId});
    }
    // One entry per report: the share type, then the challenge id, where nullopt means that no
    // challenge was selected.
    std::vector<std::pair<std::string, std::optional<int>>> tracked;
};

// Fills a new texture with one colour. The pixel vector holds width × height entries, so 300 × 400
// needs 120000 of them.
std::shared_ptr<Texture2D> Solid(int width, int height, Color32 color)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(width * height), color));
    return texture;
}

// Puts a sprite on a named layer. The sprite rectangle covers the whole texture and its pivot is
// (0, 0), so the position given is the bottom-left corner of the picture and not its centre.
GameObject& SpriteOn(const char* name, const char* layer, Vector3 position, std::shared_ptr<Texture2D> texture)
{
    GameObject& object = GameObject::Create(name);
    object.SetLayer(LayerMask::NameToLayer(layer));
    object.GetTransform().SetPosition(position);
    object.AddComponent<SpriteRenderer>().SetSprite(
        Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                       {0, 0}));
    return object;
}

// The three colours are opaque, so a pixel with alpha 0 can only be one that nothing was drawn on.
const Color32 Blue{0, 0, 255, 255};
const Color32 Red{255, 0, 0, 255};
const Color32 White{255, 255, 255, 255};

// The sprite camera draws a 300 × 400 target at 100 pixels per unit: the background (blue, "BG")
// over all of it, the model (red, "Girl") on target pixels (100, 150) to (200, 250), and a green
// square of another layer on the target's top-left corner. The share's 1500 × 2000 rectangle
// starts at target (−576, −800): target pixel (x, y) is picture pixel (x + 576, y + 800).
class ShareDialogButtonTest : public Support::EngineLoopTest
{
protected:
    ShareDialogButtonTest()
    {
        GameObject& cameraObject = GameObject::Create("SpriteCamera");
        // The sprites stand at z from -1 to 1, so a camera at z -10 looking along +z has them all
        // in front of it.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(300, 400));
        // An orthographic size of 2 is half the view's height: 4 units on 400 pixels gives 100
        // pixels per unit, and the 300 pixels of width span x from -1.5 to 1.5.
        camera->SetOrthographicSize(2.0f);
        camera->SetBackgroundColor(Color::Clear());
        // "Default" is in the mask on purpose: if the camera did not draw the green square to
        // begin with, its absence from the picture would prove nothing about the narrowing.
        camera->SetCullingMask(LayerMask::GetMask({"Girl", "BG", "Default"}));
        SpriteOn("Background", "BG", {-1.5f, -2.0f, 1.0f}, Solid(300, 400, Blue));
        // The corner (-0.5, -0.5) lies 1 unit right of the view's left edge and 1.5 units above
        // its bottom, which gives target pixel (100, 150).
        SpriteOn("Girl", "Girl", {-0.5f, -0.5f, 0.0f}, Solid(100, 100, Red));
        // At z -1 the square is nearer to the camera than the background, so it would cover the
        // blue if its layer were drawn.
        SpriteOn("Other", "Default", {-1.5f, 1.5f, -1.0f}, Solid(50, 50, {0, 255, 0, 255}));

        // Three different messages let the test tell which texts are allowed without depending on
        // which one the share picks.
        texts->sheet["En"] = {{"Gameplay/ShareLook1", "One"}, {"Gameplay/ShareLook2", "Two"},
                              {"Gameplay/ShareLook3", "Three"}};
        container.Bind<Framework::Screenshot::IScreenshotService>().FromInstance(shots);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Drapo::Api::Analytics::IAnalyticService>().FromInstance(analytics);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(texts);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        container.Bind<Framework::Sharing::ISharingService>().FromInstance(sheet);
        // The camera belongs to its game object, so the container gets it without ownership. The
        // id must match the one the button's injection asks for.
        container.Bind<Camera>().WithId("SpriteCamera").FromUnownedInstance(*camera);

        GameObject& object = GameObject::Create("Share");
        object.AddComponent<Button>();
        button = &object.AddComponent<ShareDialogButton>();
        // The logo is set before the injection and the first step, so the button is complete by
        // the time it starts.
        button->shareLogo = Sprite::Create(Solid(10, 10, White), {0, 0, 10, 10}, {0, 0});
        container.Inject(*button);
        Step();
    }

    // Selects a challenge with nothing but its id filled in. A test that never calls this runs
    // without a selection.
    void Select(int id)
    {
        auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
        challenge->Id = id;
        selected->SetSelectedChallenge(challenge);
    }

    Platform::DI::DiContainer container;
    // Built from the container's address and declared after it, so it is also destroyed before the
    // container.
    Support::ScopedCommandContainer commands{&container};
    // The camera and the button are plain pointers to components that live on game objects; the
    // fixture does not free them.
    Camera* camera = nullptr;
    ShareDialogButton* button = nullptr;
    std::shared_ptr<Support::Fakes::FakeScreenshotService> shots = std::make_shared<Support::Fakes::FakeScreenshotService>();
    std::shared_ptr<Shares> events = std::make_shared<Shares>();
    std::shared_ptr<AnalyticsTests::RecordingAnalytics> analytics = std::make_shared<AnalyticsTests::RecordingAnalytics>();
    std::shared_ptr<Support::Fakes::FakeLocalization> texts = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::Fakes::FakeSharingService> sheet = std::make_shared<Support::Fakes::FakeSharingService>();
};

// Takes the whole path from the click to the share event, then checks each stage through its fake:
// report, shot, share sheet, analytics.
TEST_F(ShareDialogButtonTest, ATapSharesTheModelAndItsBackgroundAloneWithTheLogoAndTheText)
{
    Select(42);
    // Read before the tap, because the mask is changed during the shot and must be back at this
    // value afterwards.
    const int mask = camera->CullingMask();
    button->Button()->OnClick().Invoke();

    ASSERT_EQ(events->tracked.size(), 1u);
    EXPECT_EQ(events->tracked[0].first, "look");
    EXPECT_EQ(events->tracked[0].second, 42);
    ASSERT_EQ(shots->masks.size(), 1u);
    // This is the mask the camera had while the shot was taken. The green square's layer is gone
    // from it, though the camera's own mask includes that layer.
    EXPECT_EQ(shots->masks[0], LayerMask::GetMask({"Girl", "BG"}));
    EXPECT_EQ(camera->CullingMask(), mask);

    ASSERT_EQ(sheet->shared.size(), 1u);
    const auto& shared = sheet->shared[0];
    // The fake noted this when it received the picture. Together with the IsDestroyed() check
    // below it fixes the order: share first, free second.
    EXPECT_TRUE(shared.pictureAlive);
    EXPECT_EQ(shared.model.Title, "");
    const std::set<std::string> messages{"One", "Two", "Three"};
    const auto& text = shared.model.Description;
    const auto lineBreak = text.find('\n');
    // Must stop the test here: npos + 1 wraps to 0, so the link check below would compare the
    // whole text. With "Two" as the message the break is at 3 and the link starts at 4.
    ASSERT_NE(lineBreak, std::string::npos);
    EXPECT_TRUE(messages.contains(text.substr(0, lineBreak))) << text;
    EXPECT_EQ(text.substr(lineBreak + 1), Drapo::ApplicationLayer::Links::AppLink);

    const auto& picture = *shared.model.Picture;
    EXPECT_TRUE(picture.IsDestroyed()) << "the picture is freed once the share sheet has it";
    ASSERT_EQ(picture.Width(), 1500);
    ASSERT_EQ(picture.Height(), 2000);

    ASSERT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(analytics->sent[0].defaultModel, &typeid(Framework::Analytics::DefaultEvents::Model::ShareModel));
    // No filter and an empty provider list together mean that the event is not limited to certain
    // sinks.
    EXPECT_EQ(analytics->sent[0].filter, Drapo::Api::Analytics::FilteringType::None);
    EXPECT_TRUE(analytics->sent[0].providers.empty());
}

// Subscribes to CreateShare() directly instead of tapping, so the picture is not freed after
// sharing and its pixels can still be read. The test therefore has to destroy it itself.
TEST_F(ShareDialogButtonTest, TheSharedPictureHoldsTheModelOnItsBackgroundAndTheLogoAtFivePerCent)
{
    Framework::Sharing::SharingModel share;
    auto subscription = button->CreateShare().Subscribe([&](const Framework::Sharing::SharingModel& model) { share = model; });
    // Also shows that the model arrives during Subscribe(), since no frame is run in between.
    ASSERT_NE(share.Picture, nullptr);
    const auto& picture = *share.Picture;
    // Target pixel (150, 200) is the middle of the red square; in the picture that is (726, 1000).
    EXPECT_EQ(picture.GetPixel(150 + 576, 200 + 800), Red) << "the model";
    EXPECT_EQ(picture.GetPixel(20 + 576, 20 + 800), Blue) << "its background";
    // Target pixel (20, 380) lies inside the green square, which covers x 0 to 50 and y 350 to
    // 400, so blue here means that the square was left out.
    EXPECT_EQ(picture.GetPixel(20 + 576, 380 + 800), Blue) << "another layer is not drawn";
    // 5 % of 1500 is 75 and 5 % of 2000 is 100. The logo is 10 pixels wide and high, so it ends at
    // (84, 109).
    EXPECT_EQ(picture.GetPixel(75, 100), White) << "the logo, 5 % in from the left and bottom";
    EXPECT_EQ(picture.GetPixel(84, 109), White);
    // One pixel right of the logo. It is also left of x = 576, where the camera's target begins,
    // so it stays transparent.
    EXPECT_EQ(picture.GetPixel(85, 100).a, 0);
    share.Picture->Destroy();
}

// The share is reported before the shot is taken, so one report is expected even though the shot
// fails and nothing reaches the share sheet.
TEST_F(ShareDialogButtonTest, WithoutASelectionTheShareHasNoIdAndAFailedShotKeepsTheMaskAndSharesNothing)
{
    const int mask = camera->CullingMask();
    shots->fail = true;
    // Has to exist before Execute(), or the failure's log line would not be captured.
    Support::LogCapture logs;
    button->Execute();

    ASSERT_EQ(events->tracked.size(), 1u);
    EXPECT_EQ(events->tracked[0].second, std::nullopt);
    EXPECT_EQ(camera->CullingMask(), mask);
    EXPECT_TRUE(sheet->shared.empty());
    EXPECT_TRUE(analytics->sent.empty()) << "no share event for a share that did not happen";
    // Searches every captured line, so other log output before or after the failure does not
    // matter.
    bool logged = false;
    for (const auto& line : logs.Lines())
        logged = logged || line.text.find("the capture failed") != std::string::npos;
    EXPECT_TRUE(logged) << "the failure is logged";
}

} // namespace
