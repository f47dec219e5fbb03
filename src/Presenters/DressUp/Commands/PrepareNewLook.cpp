/*
 * Hands the given look to the dress-up service, moving the pointer on without inspecting it or
 * keeping a copy.
 */
#include "Presenters/DressUp/Commands/PrepareNewLook.h"

namespace Drapo::DressUpServices
{

PrepareNewLook::PrepareNewLook(std::shared_ptr<IDressUpService> dressUpService) : _dressUpService(std::move(dressUpService)) {}

void PrepareNewLook::ExecuteInternal(IDressUpService::LookPtr look)
{
    _dressUpService->PrepareNewLook(std::move(look));
}

} // namespace Drapo::DressUpServices
