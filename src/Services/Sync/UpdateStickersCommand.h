/*
 * Declares the command that carries used-sticker events to the user's sticker service; the
 * container supplies the service and the executor's caller the list.
 */
#pragma once

#include "Api/User/IUserStickersService.h"
#include "Drapo/Shared/Models/Events/UsedStickerEvent.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::ApplicationLayer::Sync
{

// The sticker counts a look submission left, in order; a null list changes nothing.
class UpdateStickersCommand final
    : public ::Framework::Core::Commands::Command<
          std::optional<std::vector<Shared::Models::Events::UsedStickerEvent>>>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<UserServices::IUserStickersService>>;

    explicit UpdateStickersCommand(std::shared_ptr<UserServices::IUserStickersService> userStickersService);

protected:
    // The optional is taken by value, so the command owns its list while it walks it.
    void ExecuteInternal(std::optional<std::vector<Shared::Models::Events::UsedStickerEvent>> events) override;

private:
    // Shared with the container; the command keeps no other state.
    std::shared_ptr<UserServices::IUserStickersService> _userStickersService;
};

} // namespace Drapo::ApplicationLayer::Sync
