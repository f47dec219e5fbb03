#pragma once

// The operators over several sources: merge and the first of two (Amb). Included by
// Observable.h.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Rx/Detail/Sink.h"
#include "Platform/Rx/Observable.h"

namespace Platform::Rx::Detail
{

// One observer per source, telling the shared state which source spoke. The state is held only
// through these (see Sink); it holds the sources' sinks weakly.
template <typename T, typename State>
class IndexedObserver final : public IObserver<T>
{
public:
    IndexedObserver(std::shared_ptr<State> state, std::size_t index)
        : _state(std::move(state)), _index(index)
    {
    }
    void OnNext(const T& value) override { _state->SourceNext(_index, value); }
    void OnError(std::exception_ptr error) override { _state->SourceError(_index, std::move(error)); }
    void OnCompleted() override { _state->SourceCompleted(_index); }

private:
    std::shared_ptr<State> _state;
    std::size_t _index;
};

template <typename T>
class MergeState final : public IDisposable, public std::enable_shared_from_this<MergeState<T>>
{
public:
    explicit MergeState(std::shared_ptr<Sink<T>> downstream) : _downstream(std::move(downstream)) {}

    void Start(const std::vector<Observable<T>>& sources)
    {
        // Counted up front, so that sources completing inside their Subscribe do not complete
        // the merge before the later ones are subscribed.
        _active = sources.size();
        if (_active == 0)
        {
            Complete();
            return;
        }
        for (std::size_t i = 0; i < sources.size() && IsLive(); ++i)
        {
            auto sink = std::make_shared<Sink<T>>(
                std::make_shared<IndexedObserver<T, MergeState>>(this->shared_from_this(), i));
            _sinks.push_back(sink);
            sources[i].Attach(sink);
        }
    }

    void SourceNext(std::size_t, const T& value)
    {
        if (!IsLive())
            return;
        auto downstream = _downstream;
        downstream->OnNext(value);
    }

    void SourceError(std::size_t, std::exception_ptr error)
    {
        if (_done)
            return;
        auto downstream = End();
        downstream->OnError(std::move(error));
    }

    void SourceCompleted(std::size_t)
    {
        if (_done)
            return;
        if (--_active == 0)
            Complete();
    }

    void Dispose() override { End(); }

private:
    // False once the merge has ended, or once its subscriber has (see OperatorObserver); then
    // it ends its sources and subscribes no further one.
    bool IsLive()
    {
        if (_done)
            return false;
        if (_downstream->IsStopped())
        {
            End();
            return false;
        }
        return true;
    }

    void Complete()
    {
        auto downstream = End();
        downstream->OnCompleted();
    }

    std::shared_ptr<Sink<T>> End()
    {
        _done = true;
        auto downstream = std::move(_downstream);
        _downstream = nullptr;
        for (const auto& weak : std::exchange(_sinks, {}))
            if (auto sink = weak.lock())
                sink->Dispose();
        return downstream;
    }

    std::shared_ptr<Sink<T>> _downstream;
    std::vector<std::weak_ptr<IDisposable>> _sinks;
    std::size_t _active = 0;
    bool _done = false;
};

template <typename T>
class AmbState final : public IDisposable, public std::enable_shared_from_this<AmbState<T>>
{
public:
    explicit AmbState(std::shared_ptr<Sink<T>> downstream) : _downstream(std::move(downstream)) {}

    void Start(const Observable<T>& first, const Observable<T>& second)
    {
        Subscribe(first, 0);
        // A first stream that spoke inside its Subscribe has won: the second is not started.
        if (!_done && !_winner)
            Subscribe(second, 1);
    }

    void SourceNext(std::size_t index, const T& value)
    {
        if (!Admit(index))
            return;
        auto downstream = _downstream;
        downstream->OnNext(value);
    }

    void SourceError(std::size_t index, std::exception_ptr error)
    {
        if (!Admit(index))
            return;
        auto downstream = End();
        downstream->OnError(std::move(error));
    }

    void SourceCompleted(std::size_t index)
    {
        if (!Admit(index))
            return;
        auto downstream = End();
        downstream->OnCompleted();
    }

    void Dispose() override { End(); }

private:
    void Subscribe(const Observable<T>& source, std::size_t index)
    {
        auto observer = std::make_shared<IndexedObserver<T, AmbState>>(this->shared_from_this(), index);
        auto sink = std::make_shared<Sink<T>>(std::move(observer));
        _sinks[index] = sink;
        source.Attach(sink);
    }

    // The first stream to notify wins and the other one is ended; only the winner is heard.
    bool Admit(std::size_t index)
    {
        if (_done)
            return false;
        if (_downstream->IsStopped())
        {
            End();
            return false;
        }
        if (!_winner)
        {
            _winner = index;
            if (auto loser = _sinks[1 - index].lock())
                loser->Dispose();
        }
        return *_winner == index;
    }

    std::shared_ptr<Sink<T>> End()
    {
        _done = true;
        auto downstream = std::move(_downstream);
        _downstream = nullptr;
        for (auto& weak : _sinks)
            if (auto sink = std::exchange(weak, {}).lock())
                sink->Dispose();
        return downstream;
    }

    std::shared_ptr<Sink<T>> _downstream;
    std::weak_ptr<IDisposable> _sinks[2];
    std::optional<std::size_t> _winner;
    bool _done = false;
};

} // namespace Platform::Rx::Detail
