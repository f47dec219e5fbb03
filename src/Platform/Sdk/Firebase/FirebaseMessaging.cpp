/*
 * Delivers push tokens and messages to registered handlers by way of the frame driver's queue.
 * Turning registration on or handing in a message posts a closure that carries its own copy of the
 * data and the generation of that moment; when it runs, it compares generations and raises the
 * matching handler list. The mutex guards the switch, the token and the generation, while the
 * handler lists rely on main-thread use.
 */
#include "Platform/Sdk/Firebase/FirebaseMessaging.h"

#include "Platform/Core/ListenerList.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/FrameDriver.h"

#include <cstdio>
#include <mutex>
#include <random>

namespace Platform::Sdk::Firebase
{

namespace
{

// The handler lists are main-thread state; the rest is guarded by the lock so that the test
// entries may be called from anywhere.
struct State
{
    std::mutex mutex;
    bool registration = false;
    std::string token;
    // Deliveries posted before a reset carry an older generation and are dropped.
    uint64_t generation = 0;

    ListenerList<FirebaseMessaging::TokenReceivedHandler> tokenHandlers;
    ListenerList<FirebaseMessaging::MessageReceivedHandler> messageHandlers;
};

State& GetState()
{
    static State state;
    return state;
}

// Eight draws of eight zero-padded hex digits each give 64 digits after the prefix; the buffer's
// ninth char holds the terminator.
std::string RandomToken()
{
    std::random_device device;
    std::string token = "local-push-token-";
    for (int i = 0; i < 8; ++i)
    {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        token += part;
    }
    return token;
}

// Takes the lock itself and the mutex is not recursive, so it must not be called with the lock
// held.
uint64_t Generation()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.generation;
}

} // namespace

Disposable FirebaseMessaging::AddTokenReceived(TokenReceivedHandler handler)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return GetState().tokenHandlers.Add(std::move(handler));
}

Disposable FirebaseMessaging::AddMessageReceived(MessageReceivedHandler handler)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return GetState().messageHandlers.Add(std::move(handler));
}

bool FirebaseMessaging::TokenRegistrationOnInitEnabled()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.registration;
}

void FirebaseMessaging::SetTokenRegistrationOnInitEnabled(bool enabled)
{
    auto& state = GetState();
    std::string token;
    uint64_t generation = 0;
    {
        std::lock_guard lock(state.mutex);
        // Only the change from off to on delivers: the calls true, true, false, true post two
        // deliveries, both with the same token unless SetToken or Reset comes between.
        const bool turnedOn = enabled && !state.registration;
        state.registration = enabled;
        if (!turnedOn)
            return;
        if (state.token.empty())
            state.token = RandomToken();
        // Token and generation are copied under one lock, so a reset cannot fall between them; a
        // later SetToken does not change a delivery already queued.
        token = state.token;
        generation = state.generation;
    }
    FrameDriver::Post(
        [token = std::move(token), generation]
        {
            if (Generation() != generation)
                return;
            static const NamedLogContext name("the push token handler");
            const ILogContext* context = &name;
            const TokenReceivedEventArgs args{token};
            // No lock is held here, so a handler may call back into this class. The list is read
            // now, so handlers added after the posting are served too.
            GetState().tokenHandlers.Raise([&](const TokenReceivedHandler& handler) { handler(args); }, context);
        });
}

void FirebaseMessaging::DeliverMessage(FirebaseMessage message)
{
    const uint64_t generation = Generation();
    FrameDriver::Post(
        [message = std::move(message), generation]
        {
            if (Generation() != generation)
                return;
            static const NamedLogContext name("the push message handler");
            const ILogContext* context = &name;
            const MessageReceivedEventArgs args{message};
            GetState().messageHandlers.Raise([&](const MessageReceivedHandler& handler) { handler(args); },
                                             context);
        });
}

// Posts nothing by itself; the token goes out at the next change of the switch from off to on.
void FirebaseMessaging::SetToken(std::string token)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.token = std::move(token);
}

void FirebaseMessaging::Reset()
{
    auto& state = GetState();
    {
        std::lock_guard lock(state.mutex);
        state.registration = false;
        state.token.clear();
        // Counts up instead of returning to 0: a delivery queued at generation 3 finds 4 and is
        // dropped.
        ++state.generation;
    }
    state.tokenHandlers.Clear();
    state.messageHandlers.Clear();
}

} // namespace Platform::Sdk::Firebase
