#pragma once

// The registry behind `Tweens`: the top-level tweens, in creation order, advanced once per frame.
//
// Every entry point that may run a tween's callbacks, getters or setters, or resume its awaiters,
// opens a `Scope`. While any scope is open the list is never compacted and no tween releases its
// callbacks, so a callback may kill, complete or create tweens (its own included) without pulling
// anything from under the code that called it. When the outermost scope closes, killed tweens
// release what they held and the list drops them. Main-thread only.

#include "Platform/Engine/Tweens/TweenCore.h"
#include "Platform/Tasks/Forward.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine::Detail
{

class TweenManager
{
public:
    static TweenManager& Instance();

    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& _manager;
    };

    void Add(std::shared_ptr<TweenCore> tween);
    // A killed tween releases its resources when the outermost scope closes.
    void DeferRelease(std::shared_ptr<TweenCore> tween);
    // A tween was killed or moved into a sequence: the list drops it at the next settle.
    void MarkStale() { _stale = true; }

    void Update();
    int Kill(const void* target, bool complete);
    int CompleteAll();
    void Clear();
    int ActiveCount() const;

private:
    TweenManager() = default;
    void Settle();

    std::vector<std::shared_ptr<TweenCore>> _tweens;
    std::vector<std::shared_ptr<TweenCore>> _pendingRelease;
    std::vector<std::shared_ptr<TweenCore>> _releasing;
    int _depth = 0;
    bool _stale = false;
    bool _updating = false;
    const FrameDriver* _lastDriver = nullptr;
    std::int64_t _lastFrame = -1;
};

} // namespace Platform::Engine::Detail
