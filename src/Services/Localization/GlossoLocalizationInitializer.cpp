/*
 * Refreshes the translation sheet: a config that reports it current ends the run at once,
 * otherwise the sheet is fetched, imported and marked as applied. Initialize only hands its
 * members to a free coroutine, which fetches through the injected send function or, by default,
 * DownloadSheet. Standard exceptions from these steps meet in one catch and end as a log entry, so
 * the awaiting boot carries on.
 */
#include "Services/Localization/GlossoLocalizationInitializer.h"

#include "Framework/Core/Web/WebRequest.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/CancellationTokenSource.h"

#include <exception>
#include <utility>

namespace Framework::Localization
{

namespace
{

// Runs on values it owns: the boot awaits it, and nothing of the initializer is touched after the
// first suspension.
Platform::Task<> UpdateSheet(std::shared_ptr<Drapo::Api::Localization::ILocalization> localization,
                             std::shared_ptr<ILocalizationConfig> config, std::shared_ptr<Platform::ILogger> logger,
                             GlossoLocalizationInitializer::SendGet send, Platform::TimeSpan timeout)
{
    if (!config->IsDeprecated())
        co_return;
    std::exception_ptr failure;
    try
    {
        const std::string address = config->Url();
        // The address comes from the remote configuration: only a web address is downloaded, never
        // a file of the device.
        if (Core::Web::WebRequest::IsFileAddress(address))
            throw Core::Web::WebRequestException("The localization sheet's address is not a web address.", 0);
        std::string body = co_await send(address, timeout);
        localization->UpdateLocalization(body);
        // Comes last because it clears the out-of-date flag: if the import throws, this is skipped
        // and the stored version stays as it was.
        config->SetUpdated();
    }
    catch (const std::exception&)
    {
        failure = std::current_exception();
    }
    if (failure)
        Logger::LoggerExtensions::LogErrorException(logger.get(), GlossoLocalizationInitializer::LogTag, failure,
                                                    "Error occured during the localization loading");
}

} // namespace

// An empty `send` selects DownloadSheet; the test is evaluated before the move, so it still sees
// the caller's function.
GlossoLocalizationInitializer::GlossoLocalizationInitializer(
    std::shared_ptr<Drapo::Api::Localization::ILocalization> localization, std::shared_ptr<ILocalizationConfig> config,
    std::shared_ptr<Platform::ILogger> logger, SendGet send, Platform::TimeSpan timeout)
    : _localization(std::move(localization)), _config(std::move(config)), _logger(std::move(logger)),
      _send(send ? std::move(send) : SendGet(&GlossoLocalizationInitializer::DownloadSheet)), _timeout(timeout)
{
}

Platform::Task<> GlossoLocalizationInitializer::Initialize()
{
    return UpdateSheet(_localization, _config, _logger, _send, _timeout);
}

Platform::Task<std::string> GlossoLocalizationInitializer::DownloadSheet(std::string address,
                                                                         Platform::TimeSpan timeout)
{
    // Lives in the coroutine frame, so the source outlasts the awaited request that holds its
    // token.
    Platform::CancellationTokenSource deadline;
    deadline.CancelAfter(timeout);
    std::string body;
    bool timedOut = false;
    try
    {
        body = co_await Core::Web::WebRequest::Get(std::move(address), deadline.Token());
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The request's token comes from `deadline` alone, so a cancellation is taken to mean that
        // the time ran out.
        timedOut = true;
    }
    // The cast keeps whole milliseconds: a 10 s limit reads "10000 ms", with no decimals.
    if (timedOut)
        throw Platform::TimeoutException("The localization sheet did not arrive within " +
                                         std::to_string(static_cast<long long>(timeout.TotalMilliseconds())) + " ms.");
    co_return body;
}

} // namespace Framework::Localization
