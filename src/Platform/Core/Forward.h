#pragma once

// Forward declarations of the shared vocabulary, for headers that only name these types.

namespace Platform
{
struct Unit;
class Disposable;
class Exception;
class IDisposable;
class IDisposableOwner;
class ILogger;
class ILogHandler;
class ILogContext;
class TimeSpan;
class DateTime;
class DateTimeOffset;
class Decimal;
class Guid;
template <typename T>
class Nullable;
enum class LogType;
enum class DateTimeKind;
} // namespace Platform
