/*
 * Moves scaled, unscaled and real time forward one frame at a time and resumes the waits that have
 * come due. Delays sit in one heap per clock and frame waits in linked lists; both hold pointers
 * to nodes owned by the waiters, so a node is taken out of its container before its fire callback
 * runs. The phases share one reentrancy flag, and a sequence counter separates timers that existed
 * before a frame's firing from those added during it. Teardown first refuses new waits, then
 * cancels the old ones and drains the queue.
 */
#include "Platform/Tasks/FrameDriver.h"

#include <cmath>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/MainThreadQueue.h"
#include "Platform/Tasks/RealClock.h"
#include "Platform/Tasks/VirtualClock.h"

namespace Platform
{

namespace
{
// Set by the constructor and cleared at the very end of the destructor, so coroutines resumed
// during teardown still find the driver.
FrameDriver* g_current = nullptr;

// A phase must not start from inside another: a continuation that steps the loop would end waits
// of the frame that is resuming it.
constexpr const char* ReentrantPhase = "a frame phase was started from inside another frame phase";
} // namespace

// Holds the phase flag for one scope. The destructor clears it also when an exception leaves the
// phase, so a later phase can still start.
class FrameDriver::PhaseScope
{
public:
    explicit PhaseScope(FrameDriver& driver) : _driver(driver)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        PLATFORM_ASSERT(!_driver._inPhase, ReentrantPhase);
        _driver._inPhase = true;
    }
    ~PhaseScope() { _driver._inPhase = false; }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

private:
    FrameDriver& _driver;
};

// ---- TimerHeap -------------------------------------------------------------------------------

namespace Detail
{

// Every move of an entry goes through here, which keeps heapIndex equal to the node's real slot;
// Remove relies on that to find a node without searching.
void TimerHeap::Place(std::size_t index, const Entry& entry)
{
    _entries[index] = entry;
    entry.node->heapIndex = index;
}

void TimerHeap::SiftUp(std::size_t index)
{
    // A copy, because the first Place into this slot overwrites it. Parents move down into the gap
    // and the entry is written once, at its final slot.
    auto entry = _entries[index];
    while (index > 0)
    {
        auto parent = (index - 1) / 2;
        if (!Before(entry, _entries[parent]))
            break;
        Place(index, _entries[parent]);
        index = parent;
    }
    Place(index, entry);
}

void TimerHeap::SiftDown(std::size_t index)
{
    auto entry = _entries[index];
    auto size = _entries.size();
    for (;;)
    {
        auto child = 2 * index + 1;
        if (child >= size)
            break;
        // Take the earlier of the two children, so that the one moved up may stand above its
        // sibling. The last parent may have a left child only.
        if (child + 1 < size && Before(_entries[child + 1], _entries[child]))
            ++child;
        if (!Before(_entries[child], entry))
            break;
        Place(index, _entries[child]);
        index = child;
    }
    Place(index, entry);
}

void TimerHeap::Push(TimerNode* node)
{
    // The keys are copied here, so changing node->due while the node is in the heap does not
    // reorder it; remove and push it again instead.
    _entries.push_back(Entry{node->due.Ticks(), node->sequence, node});
    SiftUp(_entries.size() - 1);
}

void TimerHeap::Remove(TimerNode* node)
{
    auto index = node->heapIndex;
    PLATFORM_ASSERT(index < _entries.size() && _entries[index].node == node, "timer is not in this heap");
    node->heapIndex = TimerNode::NotInHeap;
    auto last = _entries.back();
    _entries.pop_back();
    // The removed entry was the last one, so there is no gap to fill, and index is now past the
    // end.
    if (last.node == node)
        return;
    Place(index, last);
    // The last entry may come from another branch and belong above the gap. With dues 1, 10, 2,
    // 11, 12, 3, 4, removing 11 puts 4 under 10, so it must rise; otherwise it can only need to
    // sink.
    if (index > 0 && Before(last, _entries[(index - 1) / 2]))
        SiftUp(index);
    else
        SiftDown(index);
}

TimerNode* TimerHeap::PopTop()
{
    auto* top = _entries.front().node;
    Remove(top);
    return top;
}

// ---- FrameDriverAccess -----------------------------------------------------------------------

FrameDriver& FrameDriverAccess::Require()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto* driver = FrameDriver::Current();
    if (driver == nullptr)
        throw InvalidOperationException("No frame driver is running: frame time and waits need one.");
    return *driver;
}

bool FrameDriverAccess::AddTimer(FrameDriver& driver, TimerNode& node)
{
    if (driver._shuttingDown)
        return false;
    // Numbers are shared by the three heaps and only grow. They break ties between equal due times
    // and let AdvanceTime tell old timers from new ones.
    node.sequence = driver._nextSequence++;
    driver.HeapFor(node.type).Push(&node);
    return true;
}

void FrameDriverAccess::RemoveTimer(FrameDriver& driver, TimerNode& node)
{
    // A timer that has fired is already out of its heap, so removing it again does nothing. The
    // type must be the one it was added with, since it selects the heap.
    if (node.InHeap())
        driver.HeapFor(node.type).Remove(&node);
}

bool FrameDriverAccess::AddFrameWait(FrameDriver& driver, FrameWaitNode& node)
{
    if (driver._shuttingDown)
        return false;
    switch (node.kind)
    {
    case FrameWaitKind::NextFrame:
        driver._nextFrame.PushBack(&node);
        break;
    case FrameWaitKind::WaitUntil:
        driver._waitUntil.PushBack(&node);
        break;
    case FrameWaitKind::EndOfFrame:
        driver._endOfFrame.PushBack(&node);
        break;
    }
    ++driver._frameWaitCount;
    return true;
}

void FrameDriverAccess::RemoveFrameWait(FrameDriver& driver, FrameWaitNode& node)
{
    // A node already popped for firing was uncounted there; returning here avoids lowering the
    // count twice.
    if (!node.Linked())
        return;
    node.Unlink();
    --driver._frameWaitCount;
}

} // namespace Detail

// ---- FrameDriver -----------------------------------------------------------------------------

FrameDriver::FrameDriver(std::shared_ptr<IClock> clock)
    : _clock(clock ? std::move(clock) : std::make_shared<RealClock>())
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(g_current == nullptr, "only one frame driver may exist at a time");
    // Equal readings make real time start at zero and give the first frame a delta measured from
    // construction.
    _lastReading = _clockBase = _clock->Now();
    g_current = this;
}

FrameDriver::~FrameDriver()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(!_inPhase, "the frame driver was destroyed from inside one of its frames");
    // Must come before the cancelling: a resumed coroutine that waits again is then refused
    // instead of refilling the heaps and lists.
    _shuttingDown = true;
    // Each round ends the waits left (their coroutines may catch the cancellation and do more)
    // and runs the work posted meanwhile. New waits are refused, so this comes to an end unless
    // some code keeps posting to the queue forever; the bound keeps such a bug from hanging.
    for (int round = 0; round < 10'000; ++round)
    {
        bool any = CancelEverything();
        if (Detail::MainThreadQueue::Instance().Drain() > 0)
            any = true;
        if (!any)
            break;
    }
    g_current = nullptr;
}

FrameDriver* FrameDriver::Current() noexcept
{
    return g_current;
}

void FrameDriver::Post(std::function<void()> work)
{
    Detail::MainThreadQueue::Instance().Post(std::move(work));
}

void FrameDriver::SetClock(std::shared_ptr<IClock> clock)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!clock)
        throw ArgumentNullException("Value cannot be null. (Parameter 'clock')");
    // Read before the clock is swapped, as it uses the old one. If real time is 5 s and the new
    // clock reads 100 s, the result stays 5 + (100 - 100) = 5 s.
    _realtimeBase = RealtimeSinceStartup();
    _clock = std::move(clock);
    _lastReading = _clockBase = _clock->Now();
}

TimeSpan FrameDriver::RealtimeSinceStartup() const
{
    return _realtimeBase + (_clock->Now() - _clockBase);
}

void FrameDriver::SetTimeScale(double scale)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(scale >= 0.0) || !std::isfinite(scale))
        throw ArgumentOutOfRangeException(
            "Time scale must be a finite value of 0 or more. (Parameter 'scale')");
    _timeScale = scale;
}

void FrameDriver::SetApplicationPaused(bool paused)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Without this, a repeated resume would reset the last reading and drop running time from the
    // next delta.
    if (_paused == paused)
        return;
    _paused = paused;
    if (!paused)
        _lastReading = _clock->Now(); // the paused span counts for real time only
}

Detail::TimerHeap& FrameDriver::HeapFor(DelayType type)
{
    switch (type)
    {
    case DelayType::Unscaled:
        return _unscaledTimers;
    case DelayType::Realtime:
        return _realtimeTimers;
    case DelayType::Scaled:
        break;
    }
    return _scaledTimers;
}

TimeSpan FrameDriver::NowFor(DelayType type) const
{
    switch (type)
    {
    case DelayType::Unscaled:
        return _unscaledTime;
    case DelayType::Realtime:
        return RealtimeSinceStartup();
    case DelayType::Scaled:
        break;
    }
    return _time;
}

void FrameDriver::DrainQueue()
{
    if (_paused)
        return;
    PhaseScope phase(*this);
    Detail::MainThreadQueue::Instance().Drain();
}

void FrameDriver::AdvanceTime()
{
    if (_paused)
        return;
    PhaseScope phase(*this);

    auto reading = _clock->Now();
    auto delta = reading - _lastReading;
    // A reading behind the last one counts as no time passed, so scaled and unscaled time never
    // run backwards.
    if (delta < TimeSpan::Zero())
        delta = TimeSpan::Zero();
    _lastReading = reading;
    _unscaledDeltaTime = delta;
    // Rounded to whole ticks: a delta of 5 ticks at scale 0.5 gives 2.5, which becomes 3.
    _deltaTime = TimeSpan::FromTicks(std::llround(static_cast<double>(delta.Ticks()) * _timeScale));
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
    // Taken once, so all real-time timers of this frame are compared with the same moment.
    _realtimeAtFrame = RealtimeSinceStartup();

    // Timers registered from here on (by the continuations this phase resumes) wait for a later
    // frame even when already due.
    auto limit = _nextSequence;
    FireTimers(_scaledTimers, _time, limit);
    FireTimers(_unscaledTimers, _unscaledTime, limit);
    FireTimers(_realtimeTimers, _realtimeAtFrame, limit);
    FireList(_nextFrame);
    PollWaitUntil();
}

void FrameDriver::EndOfFrame()
{
    if (_paused)
        return;
    PhaseScope phase(*this);
    FireList(_endOfFrame);
}

void FrameDriver::RunFrame()
{
    DrainQueue();
    AdvanceTime();
    EndOfFrame();
}

void FrameDriver::Step(TimeSpan delta)
{
    auto* clock = dynamic_cast<VirtualClock*>(_clock.get());
    if (clock == nullptr)
        throw InvalidOperationException("Step needs the frame driver to run on a VirtualClock.");
    // The clock moves even while paused, when RunFrame does nothing; only real time then shows the
    // step.
    clock->Advance(delta);
    RunFrame();
}

std::size_t FrameDriver::PendingWaitCount() const
{
    return _scaledTimers.Size() + _unscaledTimers.Size() + _realtimeTimers.Size() + _frameWaitCount;
}

void FrameDriver::FireTimers(Detail::TimerHeap& heap, TimeSpan now, std::uint64_t sequenceLimit)
{
    // Timers registered during this phase were started at `now` or later, so they sort after
    // every older due timer: meeting one at the top means the due ones are done.
    while (!heap.Empty())
    {
        auto* top = heap.Top();
        if (top->due > now || top->sequence >= sequenceLimit)
            break;
        // The node leaves the heap first because firing may resume the coroutine that owns it and
        // end its life. The top is read anew on each pass, since that code may also add or remove
        // timers.
        heap.PopTop();
        top->fire(*top, false);
    }
}

void FrameDriver::FireList(Detail::FrameWaitList& list)
{
    Detail::FrameWaitList batch;
    // Emptying the shared list first sends waits registered by the resumed code to a later run of
    // this phase.
    batch.SpliceFront(list);
    // A wait of the batch cancelled by an earlier one's continuation unlinks itself from it.
    while (auto* node = batch.PopFront())
    {
        --_frameWaitCount;
        node->fire(*node, false);
    }
}

void FrameDriver::PollWaitUntil()
{
    Detail::FrameWaitList batch;
    Detail::FrameWaitList kept;
    // Waits whose predicate is false collect in a second list. If A and B go on while C is
    // registered during the poll, the next order is A, B, C.
    batch.SpliceFront(_waitUntil);
    while (auto* node = batch.PopFront())
    {
        if (node->poll(*node))
        {
            --_frameWaitCount;
            node->fire(*node, false);
        }
        else
        {
            kept.PushBack(node);
        }
    }
    // Waits that go on keep their place ahead of those registered during this poll.
    _waitUntil.SpliceFront(kept);
}

// Ends the waits with the canceled flag and tells whether there were any, so the destructor knows
// if another round is needed. The heap loops finish because new timers are refused by then.
bool FrameDriver::CancelEverything()
{
    bool any = false;
    for (auto* heap : {&_scaledTimers, &_unscaledTimers, &_realtimeTimers})
    {
        while (!heap->Empty())
        {
            auto* node = heap->PopTop();
            node->fire(*node, true);
            any = true;
        }
    }
    for (auto* list : {&_nextFrame, &_waitUntil, &_endOfFrame})
    {
        Detail::FrameWaitList batch;
        batch.SpliceFront(*list);
        while (auto* node = batch.PopFront())
        {
            --_frameWaitCount;
            node->fire(*node, true);
            any = true;
        }
    }
    return any;
}

} // namespace Platform
