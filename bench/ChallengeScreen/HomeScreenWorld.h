#pragma once

// The home screen as the game loads it (the challenges scene over the view tests' services of the
// screen, on a virtual frame clock, card pictures in a picture cache), for the benchmarks of the
// screen and of its parts. One per benchmark run, ended with it.

#include "ChallengeScreen/HomeScreenServices.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Support/Fakes/TextureCache/FakeTextureCache.h"

#include <memory>
#include <string>
#include <vector>

namespace HomeScreenBench
{

using namespace HomeScreenTests;

constexpr int FrameMs = 16;

// The engine's frame benchmarks make engines of their own: one world at a time.
class World
{
public:
    explicit World(bool drawn)
    {
        Platform::MainThread::Bind();
        engine = std::make_unique<Engine>(EngineOptions{clock, ""});
        if (drawn)
            renderer = std::make_unique<FrameRenderer>(*engine);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        services = std::make_unique<HomeScreenServices>(
            Platform::DateTime(2024, 1, 15, 10, 0, 0, Platform::DateTimeKind::Utc), *clock);
        // The services' picture cache (the voting block's samples) takes the cards' pictures too.
        pictures = services->pictures;
        Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeCardImageFormat("pic://card/{0}");
        for (int id = 1; id <= 200; ++id)
            pictures->Store("pic://card/" + std::to_string(id),
                            {static_cast<std::uint8_t>(id * 37), 120, 200, 255}, 96, 64);
        services->localization->sheet["En"]["UI/Daily"] = "Daily";
        engine->Scenes().SetRootContainer(&services->container);
        engine->Scenes().RegisterScene(ChallengesScene::SceneName, ChallengesScene::Setup());
        auto loading = engine->Scenes().LoadSceneAsync(ChallengesScene::SceneName);
        engine->RunUntil([&] { return loading.IsCompleted(); }, 10, FrameMs);
        Step();
    }
    ~World()
    {
        auto unloaded = engine->Scenes().UnloadSceneAsync(ChallengesScene::SceneName);
        engine->RunUntil([&] { return unloaded.IsCompleted(); }, 10, FrameMs);
        engine->Scenes().SetRootContainer(nullptr);
        services.reset();
        Drapo::ApplicationLayer::ImageLoader::ResetPool();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step() { engine->Step(FrameMs); }

    // `count` open challenges from `firstId`, every fifth a daily one, some locked by level.
    std::vector<ChallengePtr> Open(int firstId, int count) const
    {
        std::vector<ChallengePtr> list;
        for (int i = 0; i < count; ++i)
        {
            ChallengeSpec spec;
            spec.id = firstId + i;
            spec.name = "Challenge " + std::to_string(spec.id);
            if (i % 5 == 0)
                spec.tag = "Daily";
            spec.votingIn = Platform::TimeSpan::FromHours(2 + i);
            if (i % 4 == 3)
                spec.unlocksAtLevel = 5;
            spec.requirements = {2, 1};
            spec.glamourPoints = 50;
            list.push_back(services->Make(spec));
        }
        return list;
    }
    std::vector<ChallengePtr> Upcoming(int firstId, int count) const
    {
        std::vector<ChallengePtr> list;
        for (int i = 0; i < count; ++i)
            list.push_back(services->Make({.id = firstId + i,
                                           .name = "Upcoming " + std::to_string(i),
                                           .startIn = Platform::TimeSpan::FromMinutes(30 + 10 * i)}));
        return list;
    }

    CardChallengeListView& List() const
    {
        return *GameObject::Find("OpenChallenges")->GetComponent<CardChallengeListView>();
    }
    // The cards of `firstId` to `firstId + count - 1` stand in the list and no picture still loads
    // (the cards lay themselves out at the end of the frame they come in).
    bool LaidOut(int firstId, int count) const
    {
        const auto cards = List().Cards();
        if (static_cast<int>(cards.size()) != count)
            return false;
        for (const CardChallengeView* card : cards)
            if (card->Model()->Id < firstId || card->Model()->Id >= firstId + count)
                return false;
        return Drapo::ApplicationLayer::ImageLoader::CurrentlyLoading().empty();
    }

    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
    std::shared_ptr<Support::Fakes::FakeTextureCache> pictures;
    std::unique_ptr<HomeScreenServices> services;
};

} // namespace HomeScreenBench
