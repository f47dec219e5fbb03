#pragma once

// Forward declarations of the reactive-streams types, for headers that only name them.

namespace Platform
{
class Disposable;
class IDisposableOwner;
} // namespace Platform

namespace Platform::Rx
{
using Platform::Disposable;
using Platform::IDisposableOwner;
class CompositeDisposable;
class SerialDisposable;
template <typename T>
class IObserver;
template <typename T>
class Observable;
template <typename T>
class Subject;
template <typename T>
class BehaviorSubject;
template <typename T>
class ReplaySubject;
template <typename T>
class AsyncSubject;
template <typename T>
class ReactiveProperty;
template <typename T>
class AsyncReactiveProperty;
} // namespace Platform::Rx
