/*
 * Forwards the library-wide tween operations to the single TweenManager and keeps no state of its
 * own.
 */
#include "Platform/Engine/Tweens/Tweens.h"

namespace Platform::Engine
{

Sequence Tweens::NewSequence()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto core = std::make_shared<Detail::SequenceCore>();
    // The manager gets a shared copy, so this has to precede the move that hands core to the
    // returned handle.
    Detail::TweenManager::Instance().Add(core);
    return Sequence(std::move(core));
}

int Tweens::Kill(const void* target, bool complete)
{
    return Detail::TweenManager::Instance().Kill(target, complete);
}

int Tweens::CompleteAll()
{
    return Detail::TweenManager::Instance().CompleteAll();
}

void Tweens::Clear()
{
    Detail::TweenManager::Instance().Clear();
}

int Tweens::ActiveCount()
{
    return Detail::TweenManager::Instance().ActiveCount();
}

void Tweens::Update()
{
    Detail::TweenManager::Instance().Update();
}

} // namespace Platform::Engine
