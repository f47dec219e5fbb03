#include <benchmark/benchmark.h>

#include <memory>

#include "Framework/Core/Commands/Commands.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Rx/Observable.h"

using namespace Framework::Core::Commands;

namespace
{

struct Counter
{
    long steps = 0;
};

// A synchronous step with one service from the container, as the screen flows' steps have.
class CountStep final : public Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Counter>>;
    explicit CountStep(std::shared_ptr<Counter> counter) : _counter(std::move(counter)) {}

protected:
    void ExecuteInternal() override { ++_counter->steps; }

private:
    std::shared_ptr<Counter> _counter;
};

// A chain of ten synchronous steps (the executor's and nine deferred ones), built and run to its
// end inside Subscribe, per iteration.
void BM_CommandChainOfTenSynchronousSteps(benchmark::State& state)
{
    Platform::DI::DiContainer container;
    auto counter = std::make_shared<Counter>();
    container.Bind<Counter>().FromInstance(counter);
    container.Bind<CommandExecutor>().AsSingle();
    CommandExtensions::SetContainer(&container);
    auto executor = container.Resolve<CommandExecutor>();
    bool completed = false;
    for (auto _ : state)
    {
        auto chain = executor->Execute<CountStep>();
        for (int i = 0; i < 9; ++i)
            chain = CommandExtensions::ContinueWith<CountStep>(chain);
        completed = false;
        // The chain completes inside Subscribe, which ends the subscription with it.
        chain.Subscribe(nullptr, nullptr, [&completed] { completed = true; }).LivesAsLongAsItsSource();
        benchmark::DoNotOptimize(completed);
    }
    CommandExtensions::SetContainer(nullptr);
    if (!completed || counter->steps != 10 * static_cast<long>(state.iterations()))
        state.SkipWithError("the chain did not run every step");
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_CommandChainOfTenSynchronousSteps);

} // namespace
