#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::DressUpServices
{

// Starts editing the look (the dress-up scene opening, a profile look shown); completes at once.
class PrepareNewLook final : public ::Framework::Core::Commands::Command<IDressUpService::LookPtr>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<IDressUpService>>;

    explicit PrepareNewLook(std::shared_ptr<IDressUpService> dressUpService);

protected:
    void ExecuteInternal(IDressUpService::LookPtr look) override;

private:
    std::shared_ptr<IDressUpService> _dressUpService;
};

} // namespace Drapo::DressUpServices
