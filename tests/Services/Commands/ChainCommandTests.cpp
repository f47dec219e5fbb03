// The small steps of command chains: the currency-bar states and the wait on scaled game time,
// driven frame by frame on the engine loop.

#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Rx/Subject.h"
#include "Services/Commands/CurrencyViewStateCommand.h"
#include "Services/Commands/DelayCommand.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Support/Framework/ScopedFrameworkSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Drapo::ApplicationLayer::Commands;
using Drapo::ApplicationLayer::CurrencyView::CurrencyViewState;
using Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService;
using Framework::Core::Commands::CommandExtensions;
using testing::ElementsAre;

namespace
{

// Commands named by type take their services from the container, so the fake currency bar is bound
// before a chain is built.
class ChainCommandTest : public Support::EngineLoopTest
{
protected:
    ChainCommandTest() { container.Bind<ICurrencyViewService>().FromInstance(bar); }

    std::shared_ptr<Support::Fakes::FakeCurrencyViewService> bar =
        std::make_shared<Support::Fakes::FakeCurrencyViewService>();
    Platform::DI::DiContainer container;
    // Keeps the container's address, so it stands after the container and is destroyed before it.
    Support::ScopedCommandContainer commands{&container};
};

TEST_F(ChainCommandTest, ShowThenHideLeavesTheBarHidden)
{
    std::vector<CurrencyViewState> seen;
    // Subscribed before the chain runs, so no state change is missed.
    auto subscription =
        bar->StateChanged().Subscribe([&](const CurrencyViewState& state) { seen.push_back(state); });
    // Reads from the inside out: the finished source starts Show, and Hide follows once Show is
    // done.
    auto chain = CommandExtensions::ContinueWith<HideCurrencyViewStateCommand>(
        CommandExtensions::ContinueWith<ShowCurrencyViewStateCommand>(
            Platform::Rx::Observable<Platform::Unit>::Return(Platform::Unit{})));
    bool completed = false;
    // No frame is stepped afterwards, so both commands have to finish within this call.
    auto run = chain.Subscribe([](Platform::Unit) {}, nullptr, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_THAT(seen, ElementsAre(CurrencyViewState::Full, CurrencyViewState::Hide));
    run.Dispose();
    subscription.Dispose();
}

TEST_F(ChainCommandTest, ADelayEndsOnTheFirstFrameAtOrPastItsDurationOfScaledTime)
{
    auto chain =
        CommandExtensions::ContinueWith(Platform::Rx::Observable<Platform::Unit>::Return(Platform::Unit{}),
                                        std::make_shared<DelayCommand>(0.4f));
    bool done = false;
    auto run = chain.Subscribe([&](Platform::Unit) { done = true; });

    Step(250); // 250 ms
    EXPECT_FALSE(done);
    // At scale 0 the frames go on but game time stands still. A delay on real time would end here,
    // since 250 ms and another second are well past 400 ms.
    loop.Engine().Driver().SetTimeScale(0.0);
    Frames(10, 100); // a second of real time, none of game time
    EXPECT_FALSE(done);
    loop.Engine().Driver().SetTimeScale(1.0);
    // Counting resumes from the 250 ms reached before the pause: 250 + 149 = 399, one millisecond
    // short.
    Step(149); // 399 ms
    EXPECT_FALSE(done);
    Step(1); // 400 ms
    EXPECT_TRUE(done);
    run.Dispose();
}

} // namespace
