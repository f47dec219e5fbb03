#pragma once

#include <functional>

namespace Platform::Engine::Detail
{

// The engine's one thread for decoding large pictures, so that no picture stalls a frame. Work
// posted here runs on that thread in the order posted; it touches no game object and hands its
// result back through a completion source, which resumes the awaiter on the main thread. The
// thread starts on first use; at process exit the work still queued is dropped unrun (work that
// must report being dropped does so from its captures' destructors) and the thread is joined.
class DecodeThread
{
public:
    // Any thread.
    static void Post(std::function<void()> work);
};

} // namespace Platform::Engine::Detail
