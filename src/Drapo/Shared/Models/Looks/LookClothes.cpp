/*
 * Builds the text form of a worn item from its identifier and tuck flag.
 */
#include "Drapo/Shared/Models/Looks/LookClothes.h"

#include "Platform/Text/Formatter.h"

namespace Drapo::Shared::Models::Looks
{

std::string LookClothes::ToString() const
{
    return Platform::Text::Format("Id: {0}, Tuck: {1}", Id, Tuck);
}

} // namespace Drapo::Shared::Models::Looks
