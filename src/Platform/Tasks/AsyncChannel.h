#pragma once

// An unbounded stream of values from writers to one reader (a client-to-server stream of chunks,
// for instance). Writing never waits; `ReadAsync` gives the next value, waiting when there is
// none, and `std::nullopt` once the writer completed the channel and every value was read; a
// channel completed with an error gives that error instead, after the values written before it.
// Thread-safe: writers may be on any thread; a read waiting on the main thread resumes inline
// when the main thread writes, at the next queue drain when another thread does. One read may
// wait at a time; a cancelled read ends with OperationCanceledException and takes no value.
//
// `AsyncChannel<T>` makes the channel; `ChannelWriter<T>` and `ChannelReader<T>` are copyable
// handles to its two ends, keeping it alive.

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform
{

template <typename T> class AsyncChannel;

namespace Detail
{
template <typename T> struct ChannelState
{
    using Read = TaskCompletionSource<std::optional<T>>;

    std::mutex mutex;
    std::deque<T> items;
    bool completed = false;
    std::exception_ptr error;
    std::optional<Read> pendingRead;
    CancellationTokenRegistration pendingRegistration;

    // Takes the waiting read out under the lock, so one of writer and canceller wins it.
    std::optional<Read> TakePendingRead(CancellationTokenRegistration& registration)
    {
        std::optional<Read> read;
        read.swap(pendingRead);
        registration = std::move(pendingRegistration);
        return read;
    }
};
} // namespace Detail

template <typename T> class ChannelWriter
{
public:
    // False once the channel is completed.
    bool TryWrite(T item)
    {
        std::optional<typename Detail::ChannelState<T>::Read> read;
        CancellationTokenRegistration registration;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->completed)
                return false;
            if (!_state->pendingRead)
            {
                _state->items.push_back(std::move(item));
                return true;
            }
            read = _state->TakePendingRead(registration);
        }
        registration.Dispose();
        read->TrySetResult(std::optional<T>(std::move(item)));
        return true;
    }

    // Ends the stream, with `error` for a failed one; false when it already was completed.
    bool Complete(std::exception_ptr error = nullptr)
    {
        std::optional<typename Detail::ChannelState<T>::Read> read;
        CancellationTokenRegistration registration;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->completed)
                return false;
            _state->completed = true;
            _state->error = error;
            read = _state->TakePendingRead(registration);
        }
        registration.Dispose();
        if (read)
        {
            if (error)
                read->TrySetException(error);
            else
                read->TrySetResult(std::optional<T>());
        }
        return true;
    }

private:
    friend class AsyncChannel<T>;
    explicit ChannelWriter(std::shared_ptr<Detail::ChannelState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::ChannelState<T>> _state;
};

template <typename T> class ChannelReader
{
public:
    Task<std::optional<T>> ReadAsync(CancellationToken cancellationToken = {})
    {
        using Result = Task<std::optional<T>>;
        auto state = _state;
        typename Detail::ChannelState<T>::Read read;
        {
            std::lock_guard lock(state->mutex);
            if (!state->items.empty())
            {
                auto item = std::move(state->items.front());
                state->items.pop_front();
                return Result::FromResult(std::optional<T>(std::move(item)));
            }
            if (state->completed)
                return state->error ? Result::FromException(state->error) : Result::FromResult(std::nullopt);
            if (state->pendingRead)
                return Result::FromException(std::make_exception_ptr(
                    InvalidOperationException("Another read is already waiting on this channel.")));
            if (cancellationToken.IsCancellationRequested())
                return Result::FromException(std::make_exception_ptr(OperationCanceledException()));
            state->pendingRead = read;
        }
        auto task = read.Task();
        if (cancellationToken.CanBeCanceled())
        {
            std::weak_ptr<Detail::ChannelState<T>> weak = state;
            auto registration = cancellationToken.RegisterOnMainThread(
                [weak]
                {
                    auto channel = weak.lock();
                    if (!channel)
                        return;
                    std::optional<typename Detail::ChannelState<T>::Read> cancelled;
                    CancellationTokenRegistration self;
                    {
                        std::lock_guard lock(channel->mutex);
                        cancelled.swap(channel->pendingRead);
                        // `self` is this very registration (running now): dropping it does nothing.
                        self = std::move(channel->pendingRegistration);
                    }
                    if (cancelled)
                        cancelled->TrySetException(std::make_exception_ptr(OperationCanceledException()));
                });
            std::lock_guard lock(state->mutex);
            // Only while this read still waits: a write or a cancel may already have taken it.
            if (state->pendingRead && !task.IsCompleted())
                state->pendingRegistration = std::move(registration);
        }
        return task;
    }

private:
    friend class AsyncChannel<T>;
    explicit ChannelReader(std::shared_ptr<Detail::ChannelState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::ChannelState<T>> _state;
};

template <typename T> class AsyncChannel
{
public:
    AsyncChannel() : _state(std::make_shared<Detail::ChannelState<T>>()) {}

    ChannelWriter<T> Writer() const { return ChannelWriter<T>(_state); }
    ChannelReader<T> Reader() const { return ChannelReader<T>(_state); }

private:
    std::shared_ptr<Detail::ChannelState<T>> _state;
};

} // namespace Platform
