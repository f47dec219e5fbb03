#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Support/IContactUsService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the support mail until it is built: nothing opens.
class ContactUsServicePlaceholder final : public Placeholder,
    public Api::Support::IContactUsService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Support::IContactUsService>;

    explicit ContactUsServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IContactUsService", std::move(loggerProvider))
    {
    }

    void Feedback() override { Called("Feedback"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
