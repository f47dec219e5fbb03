#pragma once

// The shared state behind the subjects and reactive properties: the observer list, the end, and
// each kind's rule for what a new subscriber receives.
//
// The observers are the platform's one listener list (Platform/Core/ListenerList.h) under the
// streams' rule: a notification goes to the observers of the moment it starts (a snapshot), one
// subscribed during it hears from the next one on, one disposed during it is not called again, and
// an error raised by an observer's handler ends the notification and goes back to whoever
// delivered the value.

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Detail/Sink.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/IObserver.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Platform::Rx::Detail
{

enum class SubjectState
{
    Active,
    Completed,
    Failed,
    Disposed,
};

// The state every subject shares. The owning subject object and every observable, observer and
// subscription made from it share this core; a notification keeps it alive for its call, so an
// observer may destroy the subject's owner from inside one.
template <typename T>
class SubjectCore : public IObserver<T>, public std::enable_shared_from_this<SubjectCore<T>>
{
public:
    // Subscribes `observer` by this kind's rule (replay, current value, end).
    virtual Disposable Subscribe(const std::shared_ptr<Sink<T>>& observer) = 0;

    void OnError(std::exception_ptr error) override
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        ThrowIfDisposed();
        if (_state != SubjectState::Active)
            return;
        auto self = this->shared_from_this();
        _state = SubjectState::Failed;
        _error = error;
        _observers.RaiseAndClear([&](const std::shared_ptr<IObserver<T>>& observer)
                                 { observer->OnError(error); });
    }

    void OnCompleted() override
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        ThrowIfDisposed();
        if (_state != SubjectState::Active)
            return;
        auto self = this->shared_from_this();
        _state = SubjectState::Completed;
        _observers.RaiseAndClear([&](const std::shared_ptr<IObserver<T>>& observer)
                                 { NotifyCompleted(*observer); });
    }

    // Drops every observer without a notification; the subject refuses any later use.
    void Dispose()
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        _state = SubjectState::Disposed;
        _observers.Clear();
    }

    bool HasObservers() const { return !_observers.Empty(); }
    SubjectState State() const { return _state; }

protected:
    void ThrowIfDisposed() const
    {
        if (_state == SubjectState::Disposed)
            throw ObjectDisposedException("Cannot access a disposed subject.");
    }

    // Hands `value` to the observers of this moment. The caller keeps `value` alive for the
    // call (a copy, when it belongs to the subject and an observer may replace it).
    void Broadcast(const T& value)
    {
        // NOTE: the raise holds what it walks, so an observer may destroy this core meanwhile;
        // nothing here touches the core after it. A Dispose meanwhile clears the list, so the
        // rest of the snapshot is skipped.
        _observers.Raise([&value](const std::shared_ptr<IObserver<T>>& observer)
                         { observer->OnNext(value); });
    }

    // How an observer hears the completion (an async subject sends its value first).
    virtual void NotifyCompleted(IObserver<T>& observer) { observer.OnCompleted(); }

    Disposable Register(const std::shared_ptr<IObserver<T>>& observer) { return _observers.Add(observer); }

    // What a subscriber that comes after the end receives.
    Disposable ReplayEnd(const std::shared_ptr<IObserver<T>>& observer)
    {
        if (_state == SubjectState::Failed)
            observer->OnError(_error);
        else
            NotifyCompleted(*observer);
        return {};
    }

    bool IsActive() const { return _state == SubjectState::Active; }

private:
    ListenerList<std::shared_ptr<IObserver<T>>, ListenerPolicy::StopAtThrow> _observers;
    SubjectState _state = SubjectState::Active;
    std::exception_ptr _error;
};

template <typename T>
class PlainSubjectCore final : public SubjectCore<T>
{
public:
    Disposable Subscribe(const std::shared_ptr<Sink<T>>& observer) override
    {
        this->ThrowIfDisposed();
        if (!this->IsActive())
            return this->ReplayEnd(observer);
        return this->Register(observer);
    }

    void OnNext(const T& value) override
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        this->ThrowIfDisposed();
        if (this->IsActive())
            this->Broadcast(value);
    }
};

// A current value, given to each new subscriber inside Subscribe, then every later value. Also
// the state of the reactive properties.
template <typename T>
class BehaviorCore final : public SubjectCore<T>
{
public:
    explicit BehaviorCore(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    Disposable Subscribe(const std::shared_ptr<Sink<T>>& observer) override
    {
        this->ThrowIfDisposed();
        if (!this->IsActive())
            return this->ReplayEnd(observer);
        // Registered before the current value goes out, so that a value set from inside that
        // first call reaches this observer too, after the first.
        auto registration = this->Register(observer);
        T current = _value;
        observer->OnNext(current);
        return registration;
    }

    void OnNext(const T& value) override
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        this->ThrowIfDisposed();
        if (this->IsActive())
            Set(T(value));
    }

    // Stores the value and, while the stream is active, hands it to every observer.
    void Set(T value)
    {
        _value = value;
        if (this->IsActive())
            this->Broadcast(value);
    }

private:
    T _value;
};

template <typename T>
class ReplayCore final : public SubjectCore<T>
{
public:
    // `bufferSize` empty: keeps every value.
    explicit ReplayCore(std::optional<std::size_t> bufferSize) : _bufferSize(bufferSize) {}

    Disposable Subscribe(const std::shared_ptr<Sink<T>>& observer) override
    {
        this->ThrowIfDisposed();
        auto self = this->shared_from_this();
        // Walks the live buffer by sequence number, so that values added by the observer while
        // it hears the replay come in order and none is missed; the observer joins the list
        // only once it has caught up.
        for (std::size_t sequence = _dropped;; ++sequence)
        {
            if (this->State() == SubjectState::Disposed)
                return {};
            if (observer->IsStopped())
                break;
            sequence = std::max(sequence, _dropped);
            if (sequence >= _dropped + _buffer.size())
                break;
            T value = _buffer[sequence - _dropped];
            observer->OnNext(value);
        }
        if (!this->IsActive())
            return this->ReplayEnd(observer);
        return this->Register(observer);
    }

    void OnNext(const T& value) override
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        this->ThrowIfDisposed();
        if (!this->IsActive())
            return;
        _buffer.push_back(value);
        if (_bufferSize && _buffer.size() > *_bufferSize)
        {
            _buffer.pop_front();
            ++_dropped;
        }
        this->Broadcast(value);
    }

private:
    std::optional<std::size_t> _bufferSize;
    std::deque<T> _buffer;
    std::size_t _dropped = 0;
};

// Keeps the last value and hands it, with the completion, to every subscriber once the stream
// has completed, those that come later included. The replaying single result of a finished
// piece of work.
template <typename T>
class AsyncCore final : public SubjectCore<T>
{
public:
    Disposable Subscribe(const std::shared_ptr<Sink<T>>& observer) override
    {
        this->ThrowIfDisposed();
        if (!this->IsActive())
            return this->ReplayEnd(observer);
        return this->Register(observer);
    }

    void OnNext(const T& value) override
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        this->ThrowIfDisposed();
        if (this->IsActive())
            _value = value;
    }

    bool HasValue() const { return _value.has_value(); }
    const std::optional<T>& Value() const { return _value; }

protected:
    // The value never changes once the stream has completed, so it is handed out by reference.
    void NotifyCompleted(IObserver<T>& observer) override
    {
        if (_value)
            observer.OnNext(*_value);
        observer.OnCompleted();
    }

private:
    std::optional<T> _value;
};

} // namespace Platform::Rx::Detail
