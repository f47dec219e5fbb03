/*
 * Records each requested pattern in one process-wide list, in call order, and holds a mutex around
 * every access so that calls may come from different threads.
 */
#include "Platform/Sdk/Haptics/Vibration.h"

#include <mutex>

namespace Platform::Sdk::Haptics
{

namespace
{

struct State
{
    std::mutex mutex;
    std::vector<HapticPattern> played;
};

State& GetState()
{
    static State state;
    return state;
}

void Play(HapticPattern pattern)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.played.push_back(pattern);
}

} // namespace

void Vibration::VibratePop()
{
    Play(HapticPattern::Pop);
}

void Vibration::VibratePeek()
{
    Play(HapticPattern::Peek);
}

void Vibration::VibrateNope()
{
    Play(HapticPattern::Nope);
}

std::vector<HapticPattern> Vibration::Played()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // Copied while the lock is still held, so later plays do not change the caller's list.
    return state.played;
}

void Vibration::Reset()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.played.clear();
}

} // namespace Platform::Sdk::Haptics
