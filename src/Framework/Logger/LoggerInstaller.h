#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Logger
{

// Routes the engine's default logger into the handler chain (crash sink, log files, capture) and
// binds the logger's services: `ICrashlyticsLogger`, `ILogCatcher`, `ILogFiles` with
// `IDisposable` (the container closes the file when the application context ends), `ILogger`
// (the default logger itself) and `ILoggerProvider` (`NullLoggerProvider`, single). The chain is
// fixed from here to the end of the run; the engine's console handler is not part of it.
class LoggerInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Logger
