/*
 * Runs a replaceable start routine as a task and tracks its progress in one static state.
 * InitializeAsync hands the current initializer to a coroutine, which sets Initializing, awaits
 * the routine and then settles on Initialized, or on Uninitialized after a failure.
 */
#include "Platform/Engine/OnlineServices.h"

#include "Platform/Core/MainThread.h"

#include <exception>

namespace Platform::Engine
{

namespace
{

struct State
{
    ServicesInitializationState state = ServicesInitializationState::Uninitialized;
    OnlineServices::Initializer initializer;
    // Counts starts, so that a start that ends after a Reset leaves the new state alone.
    int generation = 0;
};

State& GetState()
{
    static State state;
    return state;
}

// Both parameters are taken by value so that they live in the coroutine's frame: the initializer
// receives the options by reference, and SetInitializer or Reset may replace the stored one while
// this start is suspended.
Task<> RunInitialization(OnlineServices::Initializer initializer, InitializationOptions options)
{
    auto& state = GetState();
    const int generation = ++state.generation;
    state.state = ServicesInitializationState::Initializing;
    std::exception_ptr failure;
    try
    {
        if (initializer)
            co_await initializer(options);
    }
    catch (...)
    {
        // Kept rather than rethrown here, so that the state is settled before the awaiting code
        // hears of the failure.
        failure = std::current_exception();
    }
    // For example, a start takes generation 1 and a Reset raises it to 2; when the start ends, 1
    // differs from 2 and the state stays Uninitialized. A second start displaces a running one the
    // same way.
    if (generation == GetState().generation)
        GetState().state =
            failure ? ServicesInitializationState::Uninitialized : ServicesInitializationState::Initialized;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

InitializationOptions& InitializationOptions::SetOption(std::string name, std::string value)
{
    _options[std::move(name)] = std::move(value);
    return *this;
}

std::optional<std::string> InitializationOptions::GetOption(std::string_view name) const
{
    auto found = _options.find(name);
    if (found == _options.end())
        return std::nullopt;
    return found->second;
}

Task<> OnlineServices::InitializeAsync(InitializationOptions options)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return RunInitialization(GetState().initializer, std::move(options));
}

ServicesInitializationState OnlineServices::State()
{
    return GetState().state;
}

void OnlineServices::SetInitializer(Initializer initializer)
{
    GetState().initializer = std::move(initializer);
}

OnlineServices::Initializer OnlineServices::CurrentInitializer()
{
    return GetState().initializer;
}

void OnlineServices::Reset()
{
    auto& state = GetState();
    state.state = ServicesInitializationState::Uninitialized;
    state.initializer = nullptr;
    // Raised, not set back to 0: a reused number would let an old start pass for the new one.
    ++state.generation;
}

} // namespace Platform::Engine
