#pragma once

// Framework/Logger: the client's logging. Every service, presenter and view logs through the
// engine's default logger (`Platform::ILogger`, bound in the container); `LoggerInstaller` makes
// its handler a `CompositeLogHandler` over, in this order, the crash-report sink
// (`CrashlyticsLogger`), the rotating log files (`FileLogger`) and the capture handler
// (`LogCatcherHandler`). The engine's console handler is not among them.
//
//   LoggerExtensions        the warning and error shapes of the program's lines, the error form
//                           feeding the crash reporter's breadcrumb log and a trace record
//   FileLogger / ILogFiles  "vestora.yyyyMMdd.N.log" in the data folder: continued across runs
//                           while small, seven kept, the two newest exported for support
//   CrashlyticsLogger       exceptions to the crash reporter once enabled (never a
//                           WarningException); plain lines never
//   LogCatcherHandler       the texts of open capture scopes
//   LudorLogger and the     the leveled-logging interface of the hub client library; the
//   logger providers        container binds the provider that discards it
//
// Threads: lines arrive from any thread. The composite, crash and capture handlers keep no state
// per line (the capture handler guards its list of scopes); the file writer serialises its work
// under its own lock. Order of events: a line reaches the handlers in the chain's order, each
// one whatever the others did: a handler that throws has its exception recorded with the crash
// reporter and the next handler still gets the line. No operation here reports a failure to its
// caller.
//
// Secrets: no access token, sign-in token or push token is ever written to a line or an
// exception text; whatever reaches these handlers reaches the file, the crash reporter and the
// support export alike.

#include "Framework/Logger/CompositeLogHandler.h"
#include "Framework/Logger/CrashlyticsLogger.h"
#include "Framework/Logger/ExceptionText.h"
#include "Framework/Logger/FileLogger.h"
#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Framework/Logger/ILeveledLogger.h"
#include "Framework/Logger/ILogCatcher.h"
#include "Framework/Logger/ILogFiles.h"
#include "Framework/Logger/ILoggerProvider.h"
#include "Framework/Logger/LogCatcherHandler.h"
#include "Framework/Logger/LogCatcherScope.h"
#include "Framework/Logger/LogLevel.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/Logger/LoggerInstaller.h"
#include "Framework/Logger/LudorLogger.h"
#include "Framework/Logger/LudorLoggerProvider.h"
#include "Framework/Logger/NullLeveledLogger.h"
#include "Framework/Logger/NullLoggerProvider.h"
#include "Framework/Logger/TraceException.h"
#include "Framework/Logger/WarningException.h"
