#include "Platform/Engine/Tweens/SequenceCore.h"

#include "Platform/Core/Assert.h"
#include "Platform/Engine/Tweens/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine::Detail
{

SequenceCore::SequenceCore() : TweenCore(Ease::Linear) {}

void SequenceCore::Insert(Ticks start, std::shared_ptr<TweenCore> child)
{
    PLATFORM_ASSERT(IsActive() && !HasRun(), "a sequence takes tweens only before it starts");
    // Its place in the outer sequence was laid out from its duration when it went in.
    PLATFORM_ASSERT(!IsNested(), "a sequence inside another takes no more tweens");
    PLATFORM_ASSERT(child != nullptr, "a sequence cannot take an empty tween handle");
    PLATFORM_ASSERT(child->IsActive() && !child->IsNested() && !child->HasRun(),
                    "a sequence takes only fresh top-level tweens");
    PLATFORM_ASSERT(!child->Endless(), "a tween inside a sequence cannot loop endlessly");
    for (const TweenCore* ancestor = this; ancestor != nullptr; ancestor = ancestor->_parent)
        PLATFORM_ASSERT(ancestor != child.get(), "a sequence cannot contain itself");

    start = std::max<Ticks>(start, 0);
    child->_parent = this;
    TweenManager::Instance().MarkStale();
    _duration = std::max(_duration, start + child->FullDuration());
    _lastInsert = start;
    auto place = std::upper_bound(_children.begin(), _children.end(), start,
                                  [](Ticks at, const Child& c) { return at < c.start; });
    _children.insert(place, Child{std::move(child), start});
}

void SequenceCore::ApplyAt(std::int64_t loop, double share)
{
    double target = Timeline(share);
    if (loop > _lastLoop)
    {
        // Finish the loop it was in, go to the start of the new one, then on to the target.
        double endOfLast = Timeline(Mirror(_lastLoop, 1.0));
        Move(_lastPosition, endOfLast);
        double startOfNew = Timeline(Mirror(loop, 0.0));
        Move(endOfLast, startOfNew);
        Move(startOfNew, target);
    }
    else
    {
        Move(_lastPosition, target);
    }
    _lastLoop = loop;
    _lastPosition = target;
}

void SequenceCore::Move(double from, double to)
{
    if (!IsActive())
        return;
    bool forward = to >= from;
    auto localOf = [to](const Child& child)
    {
        double local = to - static_cast<double>(child.start);
        return local < 0.0 ? Ticks{-1} : static_cast<Ticks>(std::llround(local));
    };
    // By index: a child's callback may kill the sequence, which keeps its children until the
    // outermost tween scope closes; nothing is added once it runs.
    std::size_t count = _children.size();
    for (std::size_t i = 0; i < count && IsActive(); ++i)
    {
        const Child& child = _children[forward ? i : count - 1 - i];
        child.tween->SetLocalTime(localOf(child), forward);
    }
}

void SequenceCore::OnKilled()
{
    for (auto& child : _children)
        child.tween->KillNow();
}

} // namespace Platform::Engine::Detail
