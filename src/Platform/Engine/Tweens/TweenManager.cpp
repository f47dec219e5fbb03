#include "Platform/Engine/Tweens/TweenManager.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/FrameDriver.h"

#include <algorithm>

namespace Platform::Engine::Detail
{

TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    return manager;
}

TweenManager::Scope::Scope() : _manager(Instance())
{
    ++_manager._depth;
}

TweenManager::Scope::~Scope()
{
    if (--_manager._depth == 0)
        _manager.Settle();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween)
{
    _tweens.push_back(std::move(tween));
}

void TweenManager::DeferRelease(std::shared_ptr<TweenCore> tween)
{
    _pendingRelease.push_back(std::move(tween));
    if (_depth == 0)
        Settle();
}

void TweenManager::Settle()
{
    // Releasing drops what callbacks captured, whose destructors may reach tweens again: they
    // find a scope open and leave their own clean-up to the next round of this loop.
    ++_depth;
    while (!_pendingRelease.empty())
    {
        _releasing.swap(_pendingRelease);
        for (auto& tween : _releasing)
            tween->ReleaseResources();
        _releasing.clear();
    }
    if (_stale)
    {
        _stale = false;
        std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& tween)
                      { return !tween->IsActive() || tween->IsNested(); });
    }
    --_depth;
}

void TweenManager::Update()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto* driver = FrameDriver::Current();
    if (driver == nullptr || _updating)
        return;
    auto frame = driver->FrameCount();
    if (driver == _lastDriver && frame == _lastFrame)
        return;
    _lastDriver = driver;
    _lastFrame = frame;
    Ticks delta = driver->DeltaTime().Ticks();

    Scope scope;
    _updating = true;
    // By index over the tweens that were there when the frame began: tweens made meanwhile start
    // on the next frame. Raw pointers are safe here: the list is not compacted while a scope is
    // open.
    std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenCore* tween = _tweens[i].get();
        if (tween->IsActive() && !tween->IsNested() && tween->CreatedFrame() != frame)
            tween->Advance(delta);
    }
    _updating = false;
}

int TweenManager::Kill(const void* target, bool complete)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (target == nullptr)
        return 0;
    Scope scope;
    int killed = 0;
    std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenCore* tween = _tweens[i].get();
        if (!tween->IsActive() || tween->IsNested() || tween->Target() != target)
            continue;
        if (complete)
            tween->TryComplete();
        tween->KillNow();
        ++killed;
    }
    return killed;
}

int TweenManager::CompleteAll()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Scope scope;
    int completed = 0;
    std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenCore* tween = _tweens[i].get();
        if (tween->IsActive() && !tween->IsNested() && tween->TryComplete())
            ++completed;
    }
    return completed;
}

void TweenManager::Clear()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // A fresh start: the next frame advances whatever is made from now on, also under a new frame
    // driver whose frame numbers start again (tests).
    _lastDriver = nullptr;
    _lastFrame = -1;
    Scope scope;
    std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenCore* tween = _tweens[i].get();
        if (!tween->IsNested())
            tween->KillNow();
    }
}

int TweenManager::ActiveCount() const
{
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const std::shared_ptr<TweenCore>& tween)
                                          { return tween->IsActive() && !tween->IsNested(); }));
}

} // namespace Platform::Engine::Detail
