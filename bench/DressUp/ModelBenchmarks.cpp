// What the dressed model costs a player, against the local server on loopback (its own thread in
// this process), with the client's picture cache on the disk of a fresh data folder:
//
// - BM_LookChange: the local server's probe look (eight clothes groups, hair, make-up, three
//   stickers, two tattoos) swapped for another look of the same size, every picture a new one, by
//   one step of the dress-up service, from the step to the model's swap (the service's
//   look-images event). Warm: the pictures are in the picture cache, read from the disk and
//   decoded. Cold: each round starts with an empty picture cache, so every picture is downloaded.
// - BM_WearOnTheLook: one tap on the probe look, a top put on in place of another, from `Wear` to
//   the swap, warm and cold: the model checks every picture of the look and loads the new top's.
// - BM_StillModelFrame: a frame of the still probe look at 450 x 974, headless, through the whole
//   engine frame, with its allocations per frame; bench/Engine's BM_DrawnFrame is linked into this
//   binary, so that one run measures both:
//
//   cmake --preset release && cmake --build --preset release -j3 --target bench_dressup
//   build/release/bench/DressUp/bench_dressup --benchmark_filter='BM_LookChange|BM_WearOnTheLook|BM_StillModelFrame|BM_DrawnFrame/'

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "DressUp/DressUpTestSupport.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Device/IMemoryInfoService.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Tasks/VirtualClock.h"
#include "ProbeSheet.h"
#include "Server.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/DressUpService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/TextureCache/Api/TextureCacheService.h"
#include "Services/TextureCache/Mobile/ImageCacheLoader.h"
#include "Services/User/SelectedChallengeService.h"
#include "StatelessOperations.h"
#include "Support/DressUp/ServedCatalogue.h"
#include "Support/Fakes/Cache/FakeClothesMetadata.h"
#include "Views/DressUp/Clothes/DressupGirlView.h"
#include "Views/DressUp/Clothes/GirlView.h"
#include "Views/DressUp/Clothes/ModelTemplates.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::ModelTemplates;

class QuietHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view, std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

class MemoryInfo final : public Framework::Device::IMemoryInfoService
{
public:
    Platform::Task<> InitializeAsync() override { return Platform::Task<>::CompletedTask(); }
    std::string GetAvailableSpace() override { return "1024 Mb"; }
    std::string GetUnusedRam() override { return "1024 Mb"; }
    std::string GetTotalReservedRam() override { return "1024 Mb"; }
};

// The model on a dress-up screen of its own: the engine on a virtual clock, the local server, the
// picture cache in a fresh data folder, the real dress-up service over small fakes, the model
// (with its presenter) from its template and a camera on the "Girl" layer.
class Rig
{
public:
    Rig()
    {
        Platform::MainThread::Bind();
        char folder[] = "/tmp/drapo-bench-model-XXXXXX";
        _folder = mkdtemp(folder);
        setenv("DRAPO_DATA_DIR", _folder.c_str(), 1);
        Platform::Engine::Application::Reset();
        Platform::Engine::PlayerPrefs::Open(_folder);

        DevServer::ServerOptions options;
        options.Logger = _quiet;
        _server = std::make_unique<DevServer::Server>(options);
        _server->Start();
        served = _server->Catalogue();
        DressUpFakes::FillFrom(*_catalogue, *served);

        auto store = std::make_shared<Drapo::ApplicationLayer::TextureCache::Mobile::ImageCacheLoader>(
            _quiet, std::make_shared<MemoryInfo>(), std::make_shared<Framework::Core::Async::SemaphoreSlimAsyncLocker>());
        pictureCache = std::make_shared<Drapo::ApplicationLayer::TextureCache::Api::TextureCacheService>(store, _quiet);
        Drapo::ApplicationLayer::ImageLoader::SetTextureCacheService(pictureCache);
        Drapo::ApplicationLayer::ImageLoader::SetLogger(_quiet);

        auto dressup = std::make_shared<DressupMetadata>(DevServer::DressupMetadataOf(_server->BaseUrl()));
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(dressup->ImageUrls.Get());
        _metadata->metadata = dressup;

        dressUp = std::make_shared<Drapo::DressUpServices::DressUpService>(
            _notifier, std::make_shared<DressUpTests::FakeUserClothes>(), std::make_shared<DressUpTests::FakeUserStickers>(),
            std::make_shared<DressUpTests::FakeUserTattoos>(), _catalogue, std::make_shared<DressUpTests::FakeProfiles>(),
            std::make_shared<DressUpTests::RecordingSaveLooks>(),
            std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>(),
            Support::Fakes::FakeTutorialService::Finished());
        dressUp->LookImagesUpdated().Subscribe([this](const auto&) { ++swaps; }).LivesAsLongAsItsSource();

        _container.Bind<Platform::ILogger>().FromInstance(_quiet);
        _container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        _container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(_catalogue);
        _container.Bind<Drapo::ApplicationLayer::Cache::IClothesMetadataService>().FromInstance(_metadata);
        _container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        _container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(_notifier);
        _container.Bind<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer>().FromInstance(
            Drapo::CompositionRoot::SkinToneContainerInstaller::GeneratedBodies());
        _pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(
            Platform::Engine::Instantiator(_container));
        _container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(_pools);
        _pools->Bind(ModelTemplates::Mask());
        _pools->Bind(ModelTemplates::CategoryItem());
        _pools->Bind(ModelTemplates::StickerItem());
        _pools->Bind(ModelTemplates::TattooItem());

        Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create("Camera");
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = object.AddComponent<Platform::Engine::Camera>();
        camera.SetOrthographicSize(2.435f);
        camera.SetCullingMask(Platform::Engine::LayerMask::GetMask({"Girl"}));
    }

    ~Rig()
    {
        _engine.reset();
        _server->Stop();
        Drapo::ApplicationLayer::ImageLoader::ResetPool();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
        Platform::Engine::PlayerPrefs::Close();
        Platform::Engine::Application::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // The probe look, or the look of the same size made of the next item of each place.
    std::shared_ptr<Network::Data::Look> Look(int variant) const
    {
        const auto probe = DevServer::ProbeSheet::Probe(*served);
        auto look = std::make_shared<Network::Data::Look>();
        for (int id : probe.ClothesIds)
            look->Add(Nth(*_catalogue->GetClothesById(id), variant));
        for (int id : probe.StickerIds)
            look->Add(NthSticker(_catalogue->GetStickerById(id)->LocationId, variant));
        for (int id : probe.TattooIds)
            look->Add(NthTattoo(_catalogue->GetTattooModelById(id)->LocationId, variant));
        look->SetMakeUp(_catalogue->GetMakeUpById(probe.MakeUpId + variant));
        look->SetHair(_catalogue->GetHairById(probe.HairId + variant));
        look->SetSkinTone(std::make_shared<const SkinToneResponse>(
            SkinToneResponse{SkinTone::Fair, "Clair", 1, SkinToneType::Light}));
        return look;
    }

    // The model with its presenter, drawing the service's current look.
    void ShowModel()
    {
        Platform::Engine::Instantiator(_container).InstantiateTemplateForComponent(ModelTemplates::DressupGirl(), nullptr);
        Settle();
    }

    // Steps frames until the model swapped `count` looks in all (false after a million frames).
    // NOTE: a frame is one millisecond of game time: the loaders count a load as stuck after
    // twenty seconds of it, which frames of 16 ms spun without pause would reach while a picture
    // is still on its way.
    bool WaitForSwaps(int count)
    {
        for (int i = 0; i < 1'000'000 && swaps < count; ++i)
            _engine->Step(1);
        return swaps >= count;
    }
    void Settle(int frames = 3)
    {
        for (int i = 0; i < frames; ++i)
            _engine->Step(16);
    }
    // Empties the picture cache on the disk.
    void ClearPictures()
    {
        auto clearing = pictureCache->ClearAllAsync();
        while (!clearing.IsCompleted())
            _engine->Step(16);
    }

    Platform::Engine::Engine& Engine() { return *_engine; }

    std::shared_ptr<const DevServer::CatalogueFixtures> served;
    std::shared_ptr<Drapo::ApplicationLayer::TextureCache::Api::TextureCacheService> pictureCache;
    std::shared_ptr<Drapo::DressUpServices::DressUpService> dressUp;
    int swaps = 0;

private:
    // The `variant`-th item of the clothes item's subcategory, sticker anchor or tattoo place.
    std::shared_ptr<const ShortClothesModel> Nth(const ShortClothesModel& of, int variant) const
    {
        for (const auto& item : served->Clothes.Clothes.Get())
            if (item.SubCategoryId == of.SubCategoryId && variant-- == 0)
                return _catalogue->GetClothesById(item.Id);
        return nullptr;
    }
    std::shared_ptr<const StickerModel> NthSticker(int location, int variant) const
    {
        for (const auto& sticker : served->Stickers.Items.Get())
            if (sticker.LocationId == location && variant-- == 0)
                return _catalogue->GetStickerById(sticker.Id);
        return nullptr;
    }
    std::shared_ptr<const TattooModel> NthTattoo(int location, int variant) const
    {
        for (const auto& collection : served->TattooCollections)
            for (const auto& tattoo : collection.Tattoos.Get())
                if (tattoo.LocationId == location && variant-- == 0)
                    return _catalogue->GetTattooModelById(tattoo.Id);
        return nullptr;
    }

    std::shared_ptr<Platform::ILogger> _quiet = std::make_shared<Platform::Logger>(std::make_shared<QuietHandler>());
    std::filesystem::path _folder;
    std::unique_ptr<DevServer::Server> _server;
    std::unique_ptr<Platform::Engine::Engine> _engine = std::make_unique<Platform::Engine::Engine>(
        Platform::Engine::EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
    std::shared_ptr<DressUpFakes::FakeCatalogue> _catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Support::Fakes::FakeClothesMetadata> _metadata = std::make_shared<Support::Fakes::FakeClothesMetadata>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> _notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    Platform::DI::DiContainer _container;
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> _pools;
};

// Each round: `change`, then frames until the model swapped the look; a cold round first empties
// the picture cache, outside the measured time.
void MeasureSwaps(benchmark::State& state, Rig& rig, bool cold, const std::function<void()>& change)
{
    for (auto _ : state)
    {
        if (cold)
        {
            state.PauseTiming();
            rig.ClearPictures();
            state.ResumeTiming();
        }
        const int swapped = rig.swaps;
        change();
        if (!rig.WaitForSwaps(swapped + 1))
            return state.SkipWithError("the look was not swapped");
    }
}

void BM_LookChange(benchmark::State& state)
{
    const bool cold = state.range(0) == 1;
    state.SetLabel(cold ? "cold" : "warm");
    Rig rig;
    // Two frames of the service: the probe look and the other one, a step apart.
    rig.dressUp->PrepareNewLook(rig.Look(0));
    rig.ShowModel();
    if (!rig.WaitForSwaps(1))
        return state.SkipWithError("the probe look was not drawn");
    const auto other = rig.Look(1);
    for (const auto& item : other->Items())
        rig.dressUp->Wear(item);
    for (const auto& sticker : other->Stickers())
        rig.dressUp->Wear(sticker);
    for (const auto& tattoo : other->Tattoos())
        rig.dressUp->Wear(tattoo);
    rig.dressUp->Wear(other->MakeUp());
    rig.dressUp->Wear(other->Hair());
    if (!rig.WaitForSwaps(rig.swaps + 1))
        return state.SkipWithError("the other look was not drawn");
    int step = -1'000;
    MeasureSwaps(state, rig, cold,
                 [&]
                 {
                     rig.dressUp->GoToStep(step);
                     step = -step;
                 });
}
BENCHMARK(BM_LookChange)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 1);

void BM_WearOnTheLook(benchmark::State& state)
{
    const bool cold = state.range(0) == 1;
    state.SetLabel(cold ? "cold" : "warm");
    Rig rig;
    auto look = rig.Look(0);
    const auto shirt = look->GetByKey(31);
    const auto other = rig.Look(1)->GetByKey(31);
    rig.dressUp->PrepareNewLook(look);
    rig.ShowModel();
    if (!rig.WaitForSwaps(1))
        return state.SkipWithError("the probe look was not drawn");
    bool wearsOther = false;
    MeasureSwaps(state, rig, cold,
                 [&]
                 {
                     rig.dressUp->Wear(wearsOther ? shirt : other);
                     wearsOther = !wearsOther;
                 });
}
BENCHMARK(BM_WearOnTheLook)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 1);

void BM_StillModelFrame(benchmark::State& state)
{
    Rig rig;
    Platform::Engine::FrameRendererOptions options;
    options.bandThreads = state.range(0) == 1 ? 1 : 0;
    state.SetLabel(state.range(0) == 1 ? "1 thread" : "bands");
    Platform::Engine::FrameRenderer renderer(rig.Engine(), options);
    rig.dressUp->PrepareNewLook(rig.Look(0));
    rig.ShowModel();
    if (!rig.WaitForSwaps(1))
        return state.SkipWithError("the probe look was not drawn");
    // Warm up: every texture's premultiplied copy and every buffer at its size.
    rig.Settle(60);
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        rig.Engine().Step(16);
        ++frames;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                        static_cast<double>(std::max<std::int64_t>(frames, 1)));
}
BENCHMARK(BM_StillModelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

} // namespace
