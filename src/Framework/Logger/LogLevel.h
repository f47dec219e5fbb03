#pragma once

namespace Framework::Logger
{

// The levels of the leveled-logging interface that the hub client library writes to.
enum class LogLevel
{
    Trace = 0,
    Debug = 1,
    Information = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    None = 6,
};

} // namespace Framework::Logger
