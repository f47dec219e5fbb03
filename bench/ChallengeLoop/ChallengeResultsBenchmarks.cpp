// What a finished challenge's results cost on the main thread, drawn headless at 450 x 974
// through the whole engine frame on a virtual clock of 16 ms frames:
//   - BM_ResultDialogTenRows: the result dialog of a group of ten (the player's look among nine
//     others, every picture already in the picture cache) shown through the router's dialog
//     adapter and closed by its OK button, again and again after a warm-up:
//       show_ms        the Show call and the frame after it (title, badge, star, the ten rows
//                      taken from the pool, filled and their pictures set);
//       allocs/show    the allocations of the same;
//       slide_frame_ms the frames of the slide-in after that one;
//       still_frame_ms 30 frames of the dialog at rest, allocs/still_frame theirs;
//       new_rows/show  rows the strip did not have in an earlier showing (the pool gives them
//                      back: 0);
//   - BM_ComposeLookSharePicture: the enlarged look's share picture of a 750 x 1000 look over a
//     1500 x 2000 challenge background (scaled to the look's height) with the logo stamped;
// bench/Engine's BM_DrawnFrame is linked in, so that each reads as a ratio to a drawn frame in the
// same run:
//
//   build/rel/bench/ChallengeLoop/bench_challenge_results --benchmark_filter='ResultDialog|SharePicture|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "ChallengeResult/ResultViewServices.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Views/Common/Icons.h"
#include "Views/Common/Views/IncreasedVotingLookDialog.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace
{

using namespace Platform::Engine;
using ViewTests::ChallengeResultDialog;

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One per benchmark run, ended with it: the engine's frame benchmarks make engines of their own.
class Engine16
{
public:
    Engine16()
    {
        Platform::MainThread::Bind();
        engine = std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
        renderer = std::make_unique<FrameRenderer>(*engine);
        GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
    }
    ~Engine16()
    {
        Tweens::Clear();
        renderer.reset();
        engine.reset();
    }
    Engine16(const Engine16&) = delete;
    Engine16& operator=(const Engine16&) = delete;

    void Step() { engine->Step(16); }

private:
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
};

class ResultWorld
{
public:
    ResultWorld()
    {
        container = std::make_unique<Platform::DI::DiContainer>();
        views = std::make_unique<ViewTests::RewardViewServices>();
        container->Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        views->BindInto(*container);
        services = std::make_unique<ViewTests::ResultViewServices>(*container, *views);
        frames.Step();
    }
    ~ResultWorld()
    {
        services.reset();
        views.reset();
        container.reset();
    }
    ResultWorld(const ResultWorld&) = delete;
    ResultWorld& operator=(const ResultWorld&) = delete;

    Engine16 frames;
    std::unique_ptr<Platform::DI::DiContainer> container;
    std::unique_ptr<ViewTests::RewardViewServices> views;
    std::unique_ptr<ViewTests::ResultViewServices> services;
};

struct Showings
{
    std::set<const void*> rows;
    int newRows = 0;
    int shows = 0;
    int incomplete = 0;
    double showSeconds = 0;
    std::size_t showAllocations = 0;
    double slideSeconds = 0;
    std::int64_t slideFrames = 0;
    double stillSeconds = 0;
    std::int64_t stillFrames = 0;
    std::size_t stillAllocations = 0;
};

constexpr int StillFrames = 30;

// One showing: the Show and its first frame, the slide-in, the dialog at rest, then the OK button
// and the slide-out until the dialog is off.
void ShowAndClose(ResultWorld& world, Showings* measured)
{
    auto response = ViewTests::ResultViewServices::Response();
    auto model = std::make_shared<ViewTests::ChallengeResultDialogModel>(ViewTests::ChallengeResultDialogModel{response});
    const std::size_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    auto shown = world.services->adapter->ShowChallengeResultDialog(std::move(model));
    world.frames.Step();
    const double showSeconds = Seconds(start);
    const std::size_t showAllocations = AllocationCount() - allocationsBefore;

    double slideSeconds = 0;
    std::int64_t slideFrames = 0;
    while (!shown.IsCompleted() && slideFrames < 200)
    {
        const auto frame = std::chrono::steady_clock::now();
        world.frames.Step();
        slideSeconds += Seconds(frame);
        ++slideFrames;
    }
    const std::size_t stillBefore = AllocationCount();
    const auto still = std::chrono::steady_clock::now();
    for (int i = 0; i < StillFrames; ++i)
        world.frames.Step();
    const double stillSeconds = Seconds(still);
    const std::size_t stillAllocations = AllocationCount() - stillBefore;

    auto got = world.services->dialogues->Get<ChallengeResultDialog>();
    ChallengeResultDialog* dialog = got.IsCompletedSuccessfully() ? got.Result().Get() : nullptr;
    bool complete = dialog != nullptr && shown.IsCompletedSuccessfully() && dialog->looksView->Rows().size() == 10;
    if (dialog != nullptr)
    {
        if (measured != nullptr)
        {
            ++measured->shows;
            for (const auto& row : dialog->looksView->Rows())
                if (measured->rows.insert(row.Get()).second && measured->shows > 1)
                    ++measured->newRows;
        }
        dialog->okButton->OnClick().Invoke();
        for (int i = 0; i < 120 && dialog->GetGameObject().ActiveSelf(); ++i)
            world.frames.Step();
        complete = complete && !dialog->GetGameObject().ActiveSelf() && dialog->looksView->Rows().empty();
    }
    if (measured == nullptr)
        return;
    measured->incomplete += complete ? 0 : 1;
    measured->showSeconds += showSeconds;
    measured->showAllocations += showAllocations;
    measured->slideSeconds += slideSeconds;
    measured->slideFrames += slideFrames;
    measured->stillSeconds += stillSeconds;
    measured->stillFrames += StillFrames;
    measured->stillAllocations += stillAllocations;
}

void BM_ResultDialogTenRows(benchmark::State& state)
{
    ResultWorld world;
    for (int i = 0; i < 3; ++i)
        ShowAndClose(world, nullptr);
    Showings showings;
    for (auto _ : state)
        ShowAndClose(world, &showings);
    if (showings.incomplete > 0)
        return state.SkipWithError("a showing did not slide in ten rows or did not close");
    const double shows = std::max(showings.shows, 1);
    const double slideFrames = static_cast<double>(std::max<std::int64_t>(showings.slideFrames, 1));
    const double stillFrames = static_cast<double>(std::max<std::int64_t>(showings.stillFrames, 1));
    state.counters["show_ms"] = showings.showSeconds * 1000.0 / shows;
    state.counters["allocs/show"] = static_cast<double>(showings.showAllocations) / shows;
    state.counters["slide_frame_ms"] = showings.slideSeconds * 1000.0 / slideFrames;
    state.counters["slide_frames/show"] = slideFrames / shows;
    state.counters["still_frame_ms"] = showings.stillSeconds * 1000.0 / stillFrames;
    state.counters["allocs/still_frame"] = static_cast<double>(showings.stillAllocations) / stillFrames;
    // The first measured showing only names the rows the warmed-up pool hands out.
    state.counters["new_rows/show"] = static_cast<double>(showings.newRows) / std::max(showings.shows - 1, 1);
}
BENCHMARK(BM_ResultDialogTenRows)->Unit(benchmark::kMillisecond)->Iterations(40);

std::shared_ptr<Texture2D> Picture(int width, int height, bool figure)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The look: an upright ellipse over transparency; the background: an opaque gradient.
            const float dx = (static_cast<float>(x) - width * 0.5f) / (width * 0.35f);
            const float dy = (static_cast<float>(y) - height * 0.5f) / (height * 0.45f);
            const bool inside = dx * dx + dy * dy <= 1.0f;
            pixels[static_cast<size_t>(y) * width + x] =
                Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x + y),
                        figure ? (inside ? uint8_t{255} : uint8_t{0}) : uint8_t{255}};
        }
    texture->SetPixels32(pixels);
    return texture;
}

Image& ImageOf(std::shared_ptr<Texture2D> texture, const char* name)
{
    auto& image = GameObject::CreateWithTransform<RectTransform>(name).AddComponent<Image>();
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    image.SetSprite(Sprite::Create(std::move(texture), {0, 0, width, height}, {0.5f, 0.5f}));
    return image;
}

void BM_ComposeLookSharePicture(benchmark::State& state)
{
    Engine16 frames;
    Image& background = ImageOf(Picture(1500, 2000, false), "Background");
    Image& look = ImageOf(Picture(750, 1000, true), "Look");
    const std::optional<Sprite> logo = Drapo::PresentationLayer::Views::Common::Icons::Crown(Color{0.9f, 0.3f, 0.5f, 1.0f});
    using Drapo::PresentationLayer::Views::Common::Views::ComposeLookSharePicture;
    using Drapo::PresentationLayer::Views::Common::Views::IncreasedVotingLookDialog;
    std::size_t allocations = 0;
    int width = 0;
    int height = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        auto picture = ComposeLookSharePicture(background, look, logo, IncreasedVotingLookDialog::LogoOffset);
        allocations += AllocationCount() - before;
        width = picture->Width();
        height = picture->Height();
        picture->Destroy();
    }
    state.counters["allocs/picture"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["width"] = width;
    state.counters["height"] = height;
}
BENCHMARK(BM_ComposeLookSharePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
