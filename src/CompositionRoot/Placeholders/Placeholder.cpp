/*
 * Holds the logging shared by the placeholders: the constructor takes a logger from the provider,
 * and Called() uses it once per operation name and object.
 */
#include "CompositionRoot/Placeholders/Placeholder.h"

#include "Framework/Logger/ILeveledLogger.h"

#include <utility>

namespace Drapo::CompositionRoot::Placeholders
{

Placeholder::Placeholder(std::string contract, std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
    : _contract(std::move(contract))
{
    // A null provider is accepted: _logger then stays null and Called() records names without
    // writing.
    if (loggerProvider)
        _logger = loggerProvider->CreateLogger(LogCategory);
}

void Placeholder::Called(std::string_view operation) const
{
    // The set's std::less<> lets the string_view be looked up directly, so repeated calls, even
    // every frame, build no string.
    if (_called.contains(operation))
        return;
    _called.emplace(operation);
    if (!_logger)
        return;
    // Contract "IRouter" with operation "Submit" gives "IRouter.Submit is not built yet: neutral
    // answer".
    const std::string line = _contract + "." + std::string(operation) + " is not built yet: neutral answer";
    _logger->Log(
        Framework::Logger::LogLevel::Debug, Framework::Logger::EventId{}, [&line](const std::exception_ptr&) { return line; },
        nullptr);
}

} // namespace Drapo::CompositionRoot::Placeholders
