#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Framework/Device/NullMemoryInfoService.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "PictureSwitches.h"
#include "Server.h"
#include "Services/TextureCache/Api/TextureCacheService.h"
#include "Services/TextureCache/Mobile/ImageCacheLoader.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{

using Drapo::ApplicationLayer::ImageLoader;
using Platform::Engine::Texture2D;

// What players feel of the picture cache: the time from `StartLoading` to a sprite on the
// target, from the disk and from the local server, and what a list of pictures costs when it is
// restarted while it loads (peak live textures and loads in flight). One engine on the real clock,
// one data folder of this run and one local server on loopback serve every benchmark.
class SilentHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

class World
{
public:
    // Never destroyed: the engine and the server stay up until the process ends.
    static World& Get()
    {
        static World* world = new World;
        return *world;
    }

    Platform::Engine::Engine& Engine() { return *_engine; }
    DevServer::Server& Server() { return *_server; }
    Drapo::ApplicationLayer::TextureCache::Api::TextureCacheService& Cache() { return *_service; }
    std::string Url(const std::string& name) const { return _server->BaseUrl() + "content/" + name; }

    // Runs frames until `predicate` holds.
    void RunUntil(const std::function<bool()>& predicate, const std::function<void()>& eachFrame = {})
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!predicate())
        {
            if (std::chrono::steady_clock::now() > deadline)
                std::abort();
            _engine->RunFrame();
            if (eachFrame)
                eachFrame();
        }
    }

    Platform::Engine::Image& NewImage()
    {
        return Platform::Engine::GameObject::CreateWithTransform<Platform::Engine::RectTransform>("picture")
            .AddComponent<Platform::Engine::Image>();
    }

private:
    World()
    {
        Platform::MainThread::Bind();
        std::string pattern = (std::filesystem::temp_directory_path() / "drapo-cache-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        _folder = pattern;
        ::setenv("DRAPO_DATA_DIR", _folder.c_str(), 1);
        Platform::Engine::Application::Reset();
        Platform::Engine::PlayerPrefs::Open(_folder);
        _engine = std::make_unique<Platform::Engine::Engine>();
        // The server's own request lines would drown the figures.
        DevServer::ServerOptions options;
        options.Logger = std::make_shared<Platform::Logger>(std::make_shared<SilentHandler>());
        _server = std::make_unique<DevServer::Server>(options);
        _server->Start();
        auto store = std::make_shared<Drapo::ApplicationLayer::TextureCache::Mobile::ImageCacheLoader>(
            Platform::DefaultLoggerShared(), std::make_shared<Framework::Device::NullMemoryInfoService>(),
            std::make_shared<Framework::Core::Async::SemaphoreSlimAsyncLocker>());
        _service = std::make_shared<Drapo::ApplicationLayer::TextureCache::Api::TextureCacheService>(
            store, Platform::DefaultLoggerShared());
        ImageLoader::SetTextureCacheService(_service);
        static const std::filesystem::path folder = _folder;
        std::atexit([] { std::filesystem::remove_all(folder); });
    }

    std::filesystem::path _folder;
    std::unique_ptr<Platform::Engine::Engine> _engine;
    std::unique_ptr<DevServer::Server> _server;
    std::shared_ptr<Drapo::ApplicationLayer::TextureCache::Api::TextureCacheService> _service;
};

// A picture stored on the disk (256 x 256, 1024 x 1024 and 2048 x 2048): metadata read, use date
// rewritten, file read, PNG decoded, sprite made and set; with the longest frame of the wait, which
// is what a player sees stall.
void BM_CacheHitToSprite(benchmark::State& state)
{
    auto& world = World::Get();
    const std::string side = std::to_string(state.range(0));
    const std::string name = "hit-" + side + ".png";
    const std::string url = world.Url(name + "?size=" + side + "x" + side);
    auto& image = world.NewImage();
    ImageLoader loader;
    int sprites = 0;
    loader.WithUrl(url).Into(image).WithDownloadedAction([&](const Platform::Engine::Sprite&) { ++sprites; });
    loader.StartLoading();
    world.RunUntil([&] { return sprites == 1; });
    double longestFrame = 0;
    int64_t frames = 0;
    for (auto _ : state)
    {
        const int before = sprites;
        auto start = std::chrono::steady_clock::now();
        loader.StartLoading();
        auto last = std::chrono::steady_clock::now();
        longestFrame = std::max(longestFrame, std::chrono::duration<double, std::milli>(last - start).count());
        world.RunUntil([&] { return sprites == before + 1; },
                       [&]
                       {
                           auto now = std::chrono::steady_clock::now();
                           longestFrame =
                               std::max(longestFrame, std::chrono::duration<double, std::milli>(now - last).count());
                           last = now;
                           ++frames;
                       });
    }
    state.counters["server_requests"] = world.Server().Pictures().RequestCount(name);
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["frames_per_load"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CacheHitToSprite)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);

// A picture of 256 x 256 not stored yet: the request to the local server over loopback, the
// decode, the write of picture and metadata, the sprite.
void BM_MissToSprite(benchmark::State& state)
{
    auto& world = World::Get();
    auto& image = world.NewImage();
    ImageLoader loader;
    int sprites = 0;
    int next = 0;
    loader.Into(image).WithDownloadedAction([&](const Platform::Engine::Sprite&) { ++sprites; });
    for (auto _ : state)
    {
        const int before = sprites;
        // A new address each time; the server makes the picture once.
        loader.WithUrl(world.Url("miss.png?size=256x256&n=" + std::to_string(next++))).StartLoading();
        world.RunUntil([&] { return sprites == before + 1; });
    }
}
BENCHMARK(BM_MissToSprite)->Unit(benchmark::kMicrosecond);

// A list of 300 pictures (128 x 128, none stored) started, then restarted twice while it loads,
// as a list that is refreshed during its first load: the time until every picture is shown, and
// the peaks of live textures and of loads holding a pool slot.
void BM_ListOf300RestartedWhileLoading(benchmark::State& state)
{
    auto& world = World::Get();
    constexpr int Count = 300;
    int round = 0;
    int64_t peakTextures = 0;
    std::size_t peakInFlight = 0;
    int64_t texturesAfter = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<std::unique_ptr<ImageLoader>> loaders;
        std::vector<Platform::Engine::Image*> images;
        int shown = 0;
        const int64_t baseline = Texture2D::LiveCount();
        for (int i = 0; i < Count; ++i)
        {
            images.push_back(&world.NewImage());
            loaders.push_back(std::make_unique<ImageLoader>());
            loaders.back()
                ->WithUrl(world.Url("list-" + std::to_string(i) + ".png?size=128x128&round=" + std::to_string(round)))
                .Into(*images.back())
                .WithDownloadedAction([&](const Platform::Engine::Sprite&) { ++shown; });
        }
        ++round;
        state.ResumeTiming();

        auto sample = [&]
        {
            peakTextures = std::max(peakTextures, Texture2D::LiveCount() - baseline);
            peakInFlight = std::max(peakInFlight, ImageLoader::CurrentlyLoading().size());
        };
        for (auto& loader : loaders)
            loader->StartLoading();
        for (int restart = 0; restart < 2; ++restart)
        {
            for (int frame = 0; frame < 3; ++frame)
            {
                world.Engine().RunFrame();
                sample();
            }
            shown = 0;
            for (auto& loader : loaders)
                loader->StartLoading();
            sample();
        }
        world.RunUntil([&] { return shown >= Count; }, sample);

        state.PauseTiming();
        texturesAfter = Texture2D::LiveCount() - baseline;
        loaders.clear();
        for (auto* image : images)
            Platform::Engine::Object::DestroyImmediate(image->GetGameObject());
        state.ResumeTiming();
    }
    state.counters["peak_live_textures"] = static_cast<double>(peakTextures);
    state.counters["peak_loads_in_flight"] = static_cast<double>(peakInFlight);
    state.counters["live_textures_at_end"] = static_cast<double>(texturesAfter);
}
BENCHMARK(BM_ListOf300RestartedWhileLoading)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
