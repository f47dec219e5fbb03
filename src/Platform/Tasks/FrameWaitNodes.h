#pragma once

// The frame driver's intrusive wait records. Each lives inside its waiter (a delay's coroutine
// frame, a cancellation source's timer), so registering a wait allocates nothing in the driver:
// timers sit in one binary heap per clock (ordered by due time, then registration order), frame
// waits in doubly linked lists, and a cancelled wait unlinks itself in O(log n) or O(1).
// Main-thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/DelayType.h"

namespace Platform::Detail
{

struct TimerNode
{
    static constexpr std::size_t NotInHeap = SIZE_MAX;

    TimeSpan due;
    std::uint64_t sequence = 0;
    std::size_t heapIndex = NotInHeap;
    DelayType type = DelayType::Scaled;
    // Called once the node is out of the heap: when due, or with `canceled` when the driver ends.
    void (*fire)(TimerNode& node, bool canceled) = nullptr;

    bool InHeap() const { return heapIndex != NotInHeap; }
};

// Entries carry their keys, so ordering the heap never reads the nodes (each in its own frame,
// a cache miss away); only a node's index is written back when its entry moves.
class TimerHeap
{
public:
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    TimerNode* Top() const { return _entries.front().node; }
    void Push(TimerNode* node);
    void Remove(TimerNode* node);
    TimerNode* PopTop();

private:
    struct Entry
    {
        std::int64_t due;
        std::uint64_t sequence;
        TimerNode* node;
    };
    static bool Before(const Entry& a, const Entry& b)
    {
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    }
    void Place(std::size_t index, const Entry& entry);
    void SiftUp(std::size_t index);
    void SiftDown(std::size_t index);

    std::vector<Entry> _entries;
};

enum class FrameWaitKind
{
    NextFrame,
    WaitUntil,
    EndOfFrame,
};

struct FrameWaitNode
{
    FrameWaitNode* prev = nullptr;
    FrameWaitNode* next = nullptr;
    FrameWaitKind kind = FrameWaitKind::NextFrame;
    // WaitUntil: polled once per frame; true ends the wait (the waiter keeps a failure itself).
    bool (*poll)(FrameWaitNode& node) = nullptr;
    // Called once the node is unlinked: when its frame comes, or with `canceled` when the driver
    // ends.
    void (*fire)(FrameWaitNode& node, bool canceled) = nullptr;

    bool Linked() const { return next != nullptr; }
    void Unlink()
    {
        prev->next = next;
        next->prev = prev;
        prev = next = nullptr;
    }
};

// A circular list around a sentinel; not movable (nodes point at the sentinel).
class FrameWaitList
{
public:
    FrameWaitList() { _head.prev = _head.next = &_head; }
    FrameWaitList(const FrameWaitList&) = delete;
    FrameWaitList& operator=(const FrameWaitList&) = delete;
    ~FrameWaitList() { TakeAll(); }

    bool Empty() const { return _head.next == &_head; }
    void PushBack(FrameWaitNode* node)
    {
        node->prev = _head.prev;
        node->next = &_head;
        _head.prev->next = node;
        _head.prev = node;
    }
    FrameWaitNode* PopFront()
    {
        if (Empty())
            return nullptr;
        auto* node = _head.next;
        node->Unlink();
        return node;
    }
    // Moves every node of `other` in front of this list's nodes, keeping their order.
    void SpliceFront(FrameWaitList& other)
    {
        if (other.Empty())
            return;
        auto* first = other._head.next;
        auto* last = other._head.prev;
        other._head.prev = other._head.next = &other._head;
        last->next = _head.next;
        _head.next->prev = last;
        _head.next = first;
        first->prev = &_head;
    }
    // Unlinks every node (used when a list dies with nodes still in it).
    void TakeAll()
    {
        while (PopFront() != nullptr)
        {
        }
    }

private:
    FrameWaitNode _head;
};

} // namespace Platform::Detail
