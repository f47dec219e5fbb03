#pragma once

// Forward declarations of the task layer, for headers that only name these types.

namespace Platform
{
template <typename T> class Task;
template <typename T> class TaskCompletionSource;
template <typename T> class AsyncChannel;
template <typename T> class ChannelReader;
template <typename T> class ChannelWriter;
class CancellationToken;
class CancellationTokenRegistration;
class CancellationTokenSource;
class AsyncSemaphore;
class FrameDriver;
class IClock;
class RealClock;
class VirtualClock;
enum class DelayType;
} // namespace Platform
