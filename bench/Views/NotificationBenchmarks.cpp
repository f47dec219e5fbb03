// What the notification layers cost a frame: three progress cards animating at once (each card
// taken again from the pool as soon as one leaves, so three are always on screen, their progress
// text rebuilt at every step of its tween) and one float popup always sliding (the one on screen
// is closed every 0.4 s, so one slides out while the next slides in), drawn headless at the
// default 450 × 974 screen like BM_DrawnFrame (bench/Engine), whose frame is the baseline.
// `allocs/frame` counts every allocation of the measured frames, `raising allocs/frame` the part
// taken by raising the cards and floats and reading the layers between the frames.

#include "AllocationCounter.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Services/FloatNotifications/FloatNotificationInstaller.h"
#include "Services/Popup/PopupServicesInstaller.h"
#include "Support/Fakes/Levels/FakeLevelUpService.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Levels/LevelFakes.h"
#include "Views/FloatNotifications/FloatNotificationTemplates.h"
#include "Views/Popup/PopupTemplates.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Platform;
using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views;

namespace
{

constexpr int Cards = 3;
constexpr int SlideFrames = 25;

void BM_NotificationFrame(benchmark::State& state)
{
    MainThread::Bind();
    auto clock = std::make_shared<VirtualClock>();
    {
        Platform::Engine::Engine engine(EngineOptions{clock, ""});
        FrameRenderer renderer(engine, {0, FramePath::Fast});
        DI::DiContainer container;
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<ILogger>().FromInstance(DefaultLoggerShared());
        auto levelUps = std::make_shared<Support::Fakes::FakeLevelUpService>();
        levelUps->calls.Stop();
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelUpService>().FromInstance(levelUps);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(
            std::make_shared<Support::Fakes::FakeUserProfile>());
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelProgressionConfig>().FromInstance(
            std::make_shared<Support::Levels::FakeLevelTable>());
        container.Bind<Drapo::ApplicationLayer::StarPass::IStarPassService>().FromInstance(
            std::make_shared<Support::Fakes::FakeStarPassService>());
        container.Install<Drapo::ApplicationLayer::FloatNotifications::FloatNotificationInstaller>();
        Drapo::ApplicationLayer::Popup::PopupServicesInstaller hub;
        container.Install(hub);
        auto pools = std::make_shared<ViewPool::PoolService>(Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        pools->Bind(FloatNotifications::FloatNotificationTemplates::ValueCloseView());
        pools->Bind(Popup::PopupTemplates::Float());

        const Instantiator instantiator(container);
        auto& cards = instantiator.InstantiateTemplateForComponent(
            FloatNotifications::FloatNotificationTemplates::Layer(), nullptr);
        auto& popups = instantiator.InstantiateTemplateForComponent(Popup::PopupTemplates::Layer(), nullptr);
        auto hubService = container.Resolve<Drapo::Api::Popups::IPopupService>();
        engine.Step(16);

        using Drapo::ApplicationLayer::FloatNotifications::ProgressStyle;
        int shown = 0;
        auto keepGoing = [&](std::int64_t frame)
        {
            while (static_cast<int>(cards.Cards().size()) < Cards)
            {
                const float from = static_cast<float>(100 * (shown % 7));
                cards.ShowDialog({{from, from + 650.0f, 0.0f, 1000.0f, 2.0f},
                                  Drapo::ApplicationLayer::FloatNotifications::LevelUpdateModel{
                                      0.0f, 400.0f, 0.0f, 1000.0f, 3.0f},
                                  shown % 2 == 0 ? ProgressStyle::ClosetValue : ProgressStyle::StarsValue});
                ++shown;
            }
            if (popups.GetPresenter() != nullptr && popups.GetPresenter()->QueuedFloats() < 1)
                hubService->Show(Drapo::Api::Popups::PopupModel(
                    "A new version is out", "Update", Drapo::Api::Popups::PopupModel::Emergence::Top,
                    Drapo::Api::Popups::PopupBaseModel::PopupColor::Black));
            if (frame % SlideFrames == 0)
                if (auto* floating = popups.ShownFloat(); floating != nullptr && floating->CommandExecutor())
                    floating->CommandExecutor()->Close()();
        };
        std::int64_t frame = 0;
        // Warm up: every card and popup made, layout, rendered runs and buffers at their sizes.
        for (; frame < 300; ++frame)
        {
            keepGoing(frame);
            engine.Step(16);
        }
        const std::size_t before = AllocationCount();
        std::size_t harness = 0;
        std::int64_t frames = 0;
        for (auto _ : state)
        {
            const std::size_t raising = AllocationCount();
            keepGoing(frame++);
            harness += AllocationCount() - raising;
            engine.Step(16);
            ++frames;
        }
        const auto perFrame = [&](std::size_t count)
        {
            return benchmark::Counter(static_cast<double>(count) /
                                      static_cast<double>(std::max<std::int64_t>(frames, 1)));
        };
        state.counters["allocs/frame"] = perFrame(AllocationCount() - before);
        // Of those, what the raising of cards and floats and the look at the layers took.
        state.counters["raising allocs/frame"] = perFrame(harness);
        state.counters["tweens"] = Tweens::ActiveCount();
        state.SetLabel(std::to_string(renderer.BandThreads()) + " band threads");
        Tweens::Clear();
        container.Dispose();
    }
    Font::CloseAll();
}
BENCHMARK(BM_NotificationFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
