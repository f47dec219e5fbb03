/*
 * Keeps the application-wide settings and a preset dependency check in one mutex-guarded state
 * that the static methods reach through GetState. Values go in and out as copies, so a caller
 * holds no reference into the state once the lock is gone. A check counts itself and copies the
 * preset outcome under the lock, then answers from that copy.
 */
#include "Platform/Sdk/Firebase/FirebaseApp.h"

#include "Platform/Tasks/Waits.h"

#include <mutex>

namespace Platform::Sdk::Firebase
{

namespace
{

struct State
{
    std::mutex mutex;
    AppOptions options;
    FirebaseApp::DependencyCheck check;
    LogLevel level = LogLevel::Info;
    int checks = 0;
};

State& GetState()
{
    static State state;
    return state;
}

// The delay comes first, then a set failure wins over the status: with a 2 s delay, a failure and
// `Available`, the task fails after the delay and the status is not returned.
Task<DependencyStatus> RunCheck(FirebaseApp::DependencyCheck outcome)
{
    if (outcome.Delay > TimeSpan())
        co_await Delay(outcome.Delay);
    if (outcome.Failure)
        std::rethrow_exception(outcome.Failure);
    co_return outcome.Status;
}

} // namespace

// The lock ends before RunCheck is called, so it is not held across a co_await, and a later
// SetDependencyCheck cannot alter a check already under way.
Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync()
{
    FirebaseApp::DependencyCheck outcome;
    {
        auto& state = GetState();
        std::lock_guard lock(state.mutex);
        ++state.checks;
        outcome = state.check;
    }
    return RunCheck(std::move(outcome));
}

LogLevel FirebaseApp::GetLogLevel()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.level;
}

void FirebaseApp::SetLogLevel(LogLevel level)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.level = level;
}

AppOptions FirebaseApp::Options()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.options;
}

void FirebaseApp::SetOptions(AppOptions options)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.options = std::move(options);
}

void FirebaseApp::SetDependencyCheck(DependencyCheck outcome)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.check = std::move(outcome);
}

int FirebaseApp::DependencyChecks()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.checks;
}

// Resets member by member because the mutex makes State impossible to assign as a whole.
void FirebaseApp::Reset()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.options = {};
    state.check = {};
    state.level = LogLevel::Info;
    state.checks = 0;
}

} // namespace Platform::Sdk::Firebase
