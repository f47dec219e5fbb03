#pragma once

#include "Api/Sharing/ISharingService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Sources::Drapo::PresentationLayer::Presenters::Commands
{

// Hands a finished share to the share sheet and then frees its picture (the share sheet has
// taken what it needs by then); a share without a picture is text only.
class ShareLookCommand final : public ::Framework::Core::Commands::Command<::Framework::Sharing::SharingModel>
{
public:
    using Inject = ::Platform::DI::Constructor<std::shared_ptr<::Framework::Sharing::ISharingService>>;

    explicit ShareLookCommand(std::shared_ptr<::Framework::Sharing::ISharingService> sharingService)
        : _sharingService(std::move(sharingService))
    {
    }

protected:
    void ExecuteInternal(::Framework::Sharing::SharingModel args) override;

private:
    std::shared_ptr<::Framework::Sharing::ISharingService> _sharingService;
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::Commands
