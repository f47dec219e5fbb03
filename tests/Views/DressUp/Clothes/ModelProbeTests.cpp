// The model drawn from the local server's pictures, headless at 450 x 974 as a player sees it: the
// server's probe look (eight clothes groups, two of them with masks, hair, make-up, three stickers
// and two tattoos) over the client's generated body, checked at the points of the server's probe
// sheet and kept as golden frames; and the pictures that fail on the way.

#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "DressUp/Clothes/ModelTestSupport.h"
#include "PictureSwitches.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "ProbeSheet.h"
#include "StatelessOperations.h"
#include "Support/DressUp/ServedCatalogue.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{

using namespace ModelTests;
using DevServer::ProbeSheet::Sight;
using Platform::Engine::Camera;
using Platform::Engine::Texture2D;

// 200 frame pixels per world unit: two per body pixel, the whole model and its stickers in view.
constexpr float PixelsPerUnit = 200.0f;
const Color32 Background{20, 90, 60, 255};

class ModelProbeTest : public ModelTest
{
protected:
    ModelProbeTest()
    {
        pictures->storesNothing = true;
        served = server.Server().Catalogue();
        DressUpFakes::FillFrom(*catalogue, *served);

        auto dressup = std::make_shared<DressupMetadata>(DevServer::DressupMetadataOf(server.BaseUrl()));
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(dressup->ImageUrls.Get());
        metadata->metadata = dressup;
        skins->SkinDictionary = Drapo::CompositionRoot::SkinToneContainerInstaller::GeneratedBodies()->SkinDictionary;

        Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create("Camera");
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &object.AddComponent<Camera>();
        camera->SetOrthographicSize(974.0f / (2.0f * PixelsPerUnit));
        camera->SetBackgroundColor(Platform::Engine::Color::FromColor32(Background));
        camera->SetCullingMask(Platform::Engine::LayerMask::GetMask({"Girl"}));
        // Made once the server's metadata and places are in: the model reads them when it wakes,
        // and its body the skin tone of the edited look when it starts.
        dressUp->look = ProbeLook(false);
        girl = &MakeGirl();
    }
    ~ModelProbeTest() override { renderer.reset(); }

    // The probe look, tucked or not, with the Fair skin tone, and the model drawing it.
    LookPtr ProbeLook(bool tucked)
    {
        const auto probe = DevServer::ProbeSheet::Probe(*served);
        std::vector<Network::Data::Look::ClothesPtr> clothes;
        for (int id : probe.ClothesIds)
            clothes.push_back(catalogue->GetClothesById(id));
        auto look = std::make_shared<Network::Data::Look>(clothes);
        for (int id : probe.StickerIds)
            look->Add(catalogue->GetStickerById(id));
        for (int id : probe.TattooIds)
            look->Add(catalogue->GetTattooModelById(id));
        look->SetMakeUp(catalogue->GetMakeUpById(probe.MakeUpId));
        look->SetHair(catalogue->GetHairById(probe.HairId));
        look->SetSkinTone(fair);
        if (tucked)
            look->SetTuckedClothesIds({probe.ClothesIds[2]});
        return look;
    }

    // Steps frames while the server answers (a little real time each) until the call ends.
    ItemLoadingResult Finish(const Platform::Task<ItemLoadingResult>& call)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!call.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        EXPECT_TRUE(call.IsCompleted()) << "the call did not end";
        return call.IsCompleted() ? call.Result() : ItemLoadingResult::Cancel;
    }

    std::shared_ptr<Texture2D> Frame()
    {
        Step();
        return renderer->CaptureFrame();
    }

    // The frame's pixel at the centre of a body pixel.
    Color32 At(const Texture2D& frame, int x, int y) const
    {
        const Platform::Engine::Vector3 world{(static_cast<float>(x) + 0.5f - 64.0f) / 100.0f,
                                              (160.0f - static_cast<float>(y) - 0.5f) / 100.0f, 0.0f};
        const auto screen = camera->WorldToScreenPoint(world);
        return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    Color32 BodyColour() const
    {
        const auto& body = *skins->SkinDictionary.at(Tone::Fair);
        return body.Texture()->GetPixel(64, 160);
    }

    testing::AssertionResult Sees(const Texture2D& frame, const DevServer::ProbeSheet::ProbePoint& point) const
    {
        Color32 expected = Background;
        if (point.Sees == Sight::Picture)
            expected = {point.Colour.r, point.Colour.g, point.Colour.b, 255};
        else if (point.Sees == Sight::Body)
            expected = BodyColour();
        const Color32 actual = At(frame, point.X, point.Y);
        auto off = [](int a, int b) { return std::abs(a - b) > 2; };
        if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
            return testing::AssertionFailure() << point.What << " at (" << point.X << ", " << point.Y << "): ("
                                               << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                               << ") instead of (" << int(expected.r) << ", " << int(expected.g)
                                               << ", " << int(expected.b) << ")";
        return testing::AssertionSuccess();
    }

    Support::InProcessDevServer server;
    std::shared_ptr<const DevServer::CatalogueFixtures> served;
    Camera* camera = nullptr;
    std::unique_ptr<Platform::Engine::FrameRenderer> renderer =
        std::make_unique<Platform::Engine::FrameRenderer>(loop.Engine());
    GirlView* girl = nullptr;
};

TEST_F(ModelProbeTest, TheProbeLookDrawsEveryLayerWhereTheSheetSaysTuckedOrNot)
{
    struct Case
    {
        bool tucked;
        const char* golden;
    };
    for (const Case c : {Case{false, "probe-look"}, Case{true, "probe-look-tucked"}})
    {
        SCOPED_TRACE(c.golden);
        ASSERT_EQ(Finish(girl->UpdateLook(ProbeLook(c.tucked))), ItemLoadingResult::Success);
        EXPECT_FALSE(girl->bottomUnderwear->spriteRenderer->Enabled()) << "the skirt hides the bottom underwear";
        EXPECT_TRUE(girl->topUnderwear->spriteRenderer->Enabled());
        const auto frame = Frame();
        ASSERT_EQ(frame->Width(), 450);
        ASSERT_EQ(frame->Height(), 974);
        for (const auto& point : DevServer::ProbeSheet::ProbePoints(*served, c.tucked))
            EXPECT_TRUE(Sees(*frame, point));
        EXPECT_TRUE(Support::MatchesGolden(*frame, c.golden, {.maxChannelDifference = 2}));
    }
}

TEST_F(ModelProbeTest, APictureThatFailsOnTheWayKeepsTheShownLookAndTheNextLoads)
{
    ASSERT_EQ(Finish(girl->UpdateLook(ProbeLook(false))), ItemLoadingResult::Success);
    const auto probe = DevServer::ProbeSheet::Probe(*served);
    // Another top in the T-shirt's place, whose front picture the server fails each way.
    int otherTop = 0;
    for (const auto& item : served->Clothes.Clothes.Get())
        if (item.SubCategoryId == 31 && item.Id != probe.ClothesIds[2])
            otherTop = item.Id;
    ASSERT_NE(otherTop, 0);
    const std::string front = "clothes/" + std::to_string(otherTop) + "_fullfront.png";
    struct Case
    {
        DevServer::PictureFaultKind kind;
        const char* says;
    };
    const Case cases[] = {
        {DevServer::PictureFaultKind::Missing, "HTTP/1.1 404 Not Found"},
        {DevServer::PictureFaultKind::Corrupt, front.c_str()},
        {DevServer::PictureFaultKind::Oversized, front.c_str()},
    };
    expectedErrors = {front, "Look Update Ended Up With Error!"};
    const auto points = DevServer::ProbeSheet::ProbePoints(*served, false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        server.Server().Pictures().SetFault(front, {c.kind, {}});
        auto look = ProbeLook(false);
        look->Add(catalogue->GetClothesById(otherTop));
        const int errors = CountLogged("Look Update Ended Up With Error!");
        EXPECT_EQ(Finish(girl->UpdateLook(look)), ItemLoadingResult::ErrorOccured);
        EXPECT_EQ(CountLogged("Look Update Ended Up With Error!"), errors + 1);
        EXPECT_GE(CountLogged(c.says), 1);
        const auto frame = Frame();
        for (const auto& point : points)
            EXPECT_TRUE(Sees(*frame, point));
    }
    server.Server().Pictures().ClearFault(front);
    auto look = ProbeLook(false);
    look->Add(catalogue->GetClothesById(otherTop));
    EXPECT_EQ(Finish(girl->UpdateLook(look)), ItemLoadingResult::Success);
}

} // namespace
