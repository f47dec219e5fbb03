// Ownership in the types: an object destroyed while its subscriptions, listeners, hub handlers,
// frame hooks and countdown are live runs nothing of them afterwards. Every handler captures the
// destroyed component's `this`, so one that ran would touch freed memory (the sanitizers fail the
// test) as well as count.

#include "Framework/Core/SchedulerEvent.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Rx/Subject.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace Engine = Platform::Engine;
using Framework::Core::SchedulerEvent;
using Platform::TimeSpan;

namespace
{

// What the component's handlers did, kept outside it.
struct Counts
{
    int values = 0;
    int clicks = 0;
    int serverCalls = 0;
    int frames = 0;
    int ticks = 0;
    int completions = 0;
};

struct Sources
{
    Platform::Rx::Subject<int> subject;
    Engine::Button* button = nullptr;
    Platform::Net::HubConnection* hub = nullptr;
};

// Takes a handle of every kind in Start and gives each to itself.
class Listening final : public Engine::Behaviour
{
public:
    Counts* counts = nullptr;
    Sources* sources = nullptr;

protected:
    void Start() override
    {
        sources->subject.Subscribe([this](int) { ++counts->values; }).AddTo(*this);
        sources->button->OnClick().AddListener([this] { ++counts->clicks; }).AddTo(*this);
        sources->hub->On("Notify", [this](const std::vector<std::string>&) { ++counts->serverCalls; }).AddTo(*this);
        Engine::Engine::Require()
            .AddFrameHook(Engine::FramePhase::Update, [this] { ++counts->frames; })
            .AddTo(*this);
        auto countdown = std::make_shared<SchedulerEvent>(
            TimeSpan::FromSeconds(5), [this] { ++counts->completions; }, [this](std::int64_t) { ++counts->ticks; },
            1.0f, nullptr);
        countdown->Schedule();
        Platform::Disposable(countdown).AddTo(*this);
    }
};

class OwnershipTest : public testing::Test
{
protected:
    OwnershipTest()
    {
        Platform::Net::HubConnectionOptions options;
        options.Url = server.HubUrl();
        hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Await(hub->StartAsync());
        auto& buttonObject = Engine::GameObject::Create("Button");
        sources.button = &buttonObject.AddComponent<Engine::Button>();
        sources.hub = hub.get();
    }

    template <typename T> void Await(const Platform::Task<T>& task)
    {
        for (int frame = 0; frame < 2000 && !task.IsCompleted(); ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step();
        }
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // One of each: a value, a click, a server call, and a second of frames.
    void RaiseEverything()
    {
        sources.subject.OnNext(1);
        sources.button->OnClick().Invoke();
        Await(hub->InvokeAsync("CallClient", R"({"target":"Notify","arguments":[]})"));
        loop.Frames(63);
    }

    Support::EngineLoop loop;
    Support::InProcessDevServer server;
    std::unique_ptr<Platform::Net::HubConnection> hub;
    Sources sources;
    Counts counts;
};

TEST_F(OwnershipTest, AnObjectDestroyedWithLiveHandlesRunsNothingOfThemAfterwards)
{
    auto& object = Engine::GameObject::Create("Listening");
    auto& listening = object.AddComponent<Listening>();
    listening.counts = &counts;
    listening.sources = &sources;
    loop.Step();

    RaiseEverything();
    EXPECT_EQ(counts.values, 1);
    EXPECT_EQ(counts.clicks, 1);
    EXPECT_EQ(counts.serverCalls, 1);
    EXPECT_GT(counts.frames, 60);
    EXPECT_GE(counts.ticks, 1);
    EXPECT_EQ(counts.completions, 0);

    Engine::Object::DestroyImmediate(object);
    loop.Step(); // the memory of the destroyed object goes at the end of the frame
    const Counts before = counts;
    RaiseEverything();
    loop.Frames(400); // past the countdown's end
    EXPECT_EQ(counts.values, before.values);
    EXPECT_EQ(counts.clicks, before.clicks);
    EXPECT_EQ(counts.serverCalls, before.serverCalls);
    EXPECT_EQ(counts.frames, before.frames);
    EXPECT_EQ(counts.ticks, before.ticks);
    EXPECT_EQ(counts.completions, 0);
    EXPECT_FALSE(sources.subject.HasObservers());
    EXPECT_EQ(sources.button->OnClick().ListenerCount(), 0u);
}

} // namespace
