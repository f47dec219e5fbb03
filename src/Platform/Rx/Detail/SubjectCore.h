#pragma once

// The shared state behind the subjects and reactive properties: the observer list, the end, and
// each kind's rule for what a new subscriber receives.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Detail/Sink.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/IObserver.h"

namespace Platform::Rx::Detail
{

// Observers in subscription order. A change makes a new list, so a notification walks the
// snapshot it took: observers added during it hear from the next notification on, and those
// disposed during it are skipped by their own sinks.
template <typename T>
class ObserverList
{
public:
    using Observers = std::vector<std::shared_ptr<IObserver<T>>>;

    std::shared_ptr<const Observers> Snapshot() const { return _observers; }

    void Add(std::shared_ptr<IObserver<T>> observer)
    {
        auto next = _observers ? std::make_shared<Observers>(*_observers) : std::make_shared<Observers>();
        next->push_back(std::move(observer));
        _observers = std::move(next);
    }

    void Remove(const IObserver<T>* observer)
    {
        if (!_observers)
            return;
        auto next = std::make_shared<Observers>();
        next->reserve(_observers->size());
        for (const auto& o : *_observers)
            if (o.get() != observer)
                next->push_back(o);
        _observers = next->empty() ? nullptr : std::move(next);
    }

    std::shared_ptr<const Observers> TakeAll() { return std::exchange(_observers, nullptr); }

private:
    std::shared_ptr<const Observers> _observers;
};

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
        if (auto observers = _observers.TakeAll())
            for (const auto& observer : *observers)
                observer->OnError(error);
    }

    void OnCompleted() override
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        ThrowIfDisposed();
        if (_state != SubjectState::Active)
            return;
        auto self = this->shared_from_this();
        _state = SubjectState::Completed;
        if (auto observers = _observers.TakeAll())
            for (const auto& observer : *observers)
                NotifyCompleted(*observer);
    }

    // Drops every observer without a notification; the subject refuses any later use.
    void Dispose()
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        _state = SubjectState::Disposed;
        _observers.TakeAll();
    }

    void Unsubscribe(const IObserver<T>* observer) { _observers.Remove(observer); }

    bool HasObservers() const { return _observers.Snapshot() != nullptr; }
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
        auto self = this->shared_from_this();
        auto observers = _observers.Snapshot();
        if (!observers)
            return;
        for (const auto& observer : *observers)
        {
            if (_state == SubjectState::Disposed)
                return;
            observer->OnNext(value);
        }
    }

    // How an observer hears the completion (an async subject sends its value first).
    virtual void NotifyCompleted(IObserver<T>& observer) { observer.OnCompleted(); }

    Disposable Register(const std::shared_ptr<IObserver<T>>& observer)
    {
        _observers.Add(observer);
        return Disposable(std::make_shared<Registration>(this->shared_from_this(), observer.get()));
    }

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
    class Registration final : public IDisposable
    {
    public:
        // The observer pointer only names the entry to remove; it is never followed. The entry
        // cannot be freed and replaced while this registration lives, because the observer's
        // own sink is what holds the registration.
        Registration(const std::shared_ptr<SubjectCore>& core, const IObserver<T>* observer)
            : _core(core), _observer(observer)
        {
        }

        void Dispose() override
        {
            if (auto core = std::exchange(_core, {}).lock())
                core->Unsubscribe(_observer);
        }

    private:
        std::weak_ptr<SubjectCore> _core;
        const IObserver<T>* _observer;
    };

    ObserverList<T> _observers;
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
