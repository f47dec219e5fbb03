/*
 * Keeps one process-wide state that logs the calls made and decides how a start is answered.
 * Initialize writes the log entry, picks success or failure at once, and hands the result to the
 * detached task Answer, which calls the callback a frame later. SetInitFailure has to come before
 * the Initialize it should affect. Reset cancels pending answers and empties the state.
 */
#include "Platform/Sdk/IronSource/IronSourceAdQuality.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::Sdk::IronSource
{

namespace
{

struct State
{
    bool started = false;
    std::optional<ISAdQualityInitError> failure;
    std::string failureMessage;
    IronSourceAdQualityRecords records;
    CancellationTokenSource lifetime;
};

// Never destroyed, as the SDK's own state.
State& TheState()
{
    static State* state = new State();
    return *state;
}

// Parameters are taken by value because the coroutine outlives the Initialize call that starts it;
// its frame keeps the callback and the text alive.
Task<> Answer(std::shared_ptr<ISAdQualityInitCallback> callback, std::optional<ISAdQualityInitError> failure,
              std::string message, CancellationToken token)
{
    try
    {
        co_await NextFrame(token);
    }
    catch (const OperationCanceledException&)
    {
        // A Reset during the wait ends here, so the callback hears nothing.
        co_return;
    }
    try
    {
        if (failure)
            callback->adQualitySdkInitFailed(*failure, message);
        else
            callback->adQualitySdkInitSuccess();
    }
    catch (...)
    {
        // The SDK's thread would swallow it; the log keeps it.
        DefaultLogger().LogException(std::current_exception());
    }
}

} // namespace

void IronSourceAdQuality::Initialize(const std::string& appKey, ISAdQualityConfig config)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    State& state = TheState();
    state.records.Calls.push_back("Initialize(" + config.UserId + ", " +
                                  std::to_string(static_cast<int>(config.LogLevel)) + ", " +
                                  (config.TestMode ? "true" : "false") + ")");
    state.records.AppKeys.push_back(appKey);
    // Without a callback or a frame driver no answer is scheduled, yet the start still counts: a
    // later Initialize is answered as a repeat.
    if (!config.AdQualityInitCallback || FrameDriver::Current() == nullptr)
    {
        state.started = true;
        return;
    }
    std::optional<ISAdQualityInitError> failure = state.failure;
    std::string message = state.failureMessage;
    if (state.started)
    {
        // A repeated start overrides the failure set by SetInitFailure.
        failure = ISAdQualityInitError::AdQualityAlreadyInitialized;
        message = "The ad quality SDK is initialized already";
    }
    // Set even when the answer will be a failure, so a retry gets AdQualityAlreadyInitialized
    // until Reset.
    state.started = true;
    Answer(config.AdQualityInitCallback, failure, message, state.lifetime.Token()).Forget();
}

void IronSourceAdQuality::ChangeUserId(const std::string& userId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    TheState().records.Calls.push_back("ChangeUserId(" + userId + ")");
}

void IronSourceAdQuality::SetInitFailure(std::optional<ISAdQualityInitError> error, std::string message)
{
    State& state = TheState();
    state.failure = error;
    state.failureMessage = std::move(message);
}

IronSourceAdQualityRecords IronSourceAdQuality::Records()
{
    return TheState().records;
}

void IronSourceAdQuality::Reset()
{
    State& state = TheState();
    state.lifetime.CancelAndReplace();
    state.started = false;
    state.failure.reset();
    state.failureMessage.clear();
    state.records = IronSourceAdQualityRecords{};
}

} // namespace Platform::Sdk::IronSource
