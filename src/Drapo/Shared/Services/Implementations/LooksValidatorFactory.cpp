/*
 * Moves the caller's category set into a newly allocated validator, which leaves here only as a
 * shared pointer to the interface.
 */
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"

#include "Drapo/Shared/Services/Implementations/LooksValidator.h"

#include <utility>

namespace Drapo::Shared::Services::Implementations
{

std::shared_ptr<ILooksValidator>
LooksValidatorFactory::CreateValidator(LooksValidatorCategories categories) const
{
    return std::make_shared<LooksValidator>(std::move(categories));
}

} // namespace Drapo::Shared::Services::Implementations
