/*
 * Walks the clothes of the current look and reports each one to the user clothes service, leaving
 * the look itself unchanged.
 */
#include "Presenters/DressUp/Commands/SetLookClothesDirtyCommand.h"

#include "Services/DressUp/Look.h"

namespace Drapo::DressUpServices
{

SetLookClothesDirtyCommand::SetLookClothesDirtyCommand(std::shared_ptr<IDressUpService> dressUpService,
                                                       std::shared_ptr<IUserClothesService> userClothesService)
    : _dressUpService(std::move(dressUpService)), _userClothesService(std::move(userClothesService))
{
}

void SetLookClothesDirtyCommand::ExecuteInternal()
{
    const auto look = _dressUpService->CurrentLook();
    if (look == nullptr)
        return;
    // Only Items is walked, and each entry is dereferenced, so the look must hold no null items.
    // An empty look makes no calls.
    for (const auto& item : look->Items())
        _userClothesService->SetDirty(*item);
}

} // namespace Drapo::DressUpServices
