/*
 * Builds the three log handlers, puts them behind the default logger as one composite, and binds
 * them in the container. The bindings share the instances of the chain, so enabling the crash
 * sink, opening a scope or resetting the files acts on the handlers that receive the lines.
 */
#include "Framework/Logger/LoggerInstaller.h"

#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Framework/Logger/CompositeLogHandler.h"
#include "Framework/Logger/CrashlyticsLogger.h"
#include "Framework/Logger/FileLogger.h"
#include "Framework/Logger/LogCatcherHandler.h"
#include "Framework/Logger/NullLoggerProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Logger
{

void LoggerInstaller::InstallBindings()
{
    auto crashlytics = Firebase::FirebaseServiceLocator::Instance()->Crashlytics();

    auto fileLogger = std::make_shared<FileLogger>();
    auto crashlyticsLogger = std::make_shared<CrashlyticsLogger>(crashlytics);
    auto logCatcher = std::make_shared<LogCatcherHandler>();

    // The list order is the delivery order. The composite also takes the crash reporter itself, to
    // record what a handler throws.
    auto composite = std::make_shared<CompositeLogHandler>(
        crashlytics,
        std::vector<std::shared_ptr<Platform::ILogHandler>>{crashlyticsLogger, fileLogger, logCatcher});
    Platform::DefaultLogger().SetHandler(composite);

    auto& container = Container();
    container.Bind<ICrashlyticsLogger>().FromInstance(crashlyticsLogger);
    container.Bind<ILogCatcher>().FromInstance(logCatcher);
    // Bound as `IDisposable` too, because disposing the file logger closes its open file.
    container.Bind<ILogFiles, Platform::IDisposable>().FromInstance(fileLogger);
    container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    container.Bind<ILoggerProvider>().To<NullLoggerProvider>().AsSingle();
}

} // namespace Framework::Logger
