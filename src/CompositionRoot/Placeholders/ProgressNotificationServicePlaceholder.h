/*
 * Swallows requests for a floating progress notification, leaving one debug line for the first of
 * them.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Progress/IProgressNotificationService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the float progress notifications until they are built: nothing shows.
class ProgressNotificationServicePlaceholder final : public Placeholder,
    public ApplicationLayer::FloatNotification::IProgressNotificationService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::FloatNotification::IProgressNotificationService>;

    explicit ProgressNotificationServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IProgressNotificationService", std::move(loggerProvider))
    {
    }

    // Both numbers and the style are ignored, and nothing is queued for later. Since the operation
    // name leaves the values out, calls with 0 and 0.5 and then 0.5 and 1 write a single line
    // between them.
    void ShowProgressNotification(float, float, ApplicationLayer::FloatNotification::ProgressStyle) override
    {
        Called("ShowProgressNotification");
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
