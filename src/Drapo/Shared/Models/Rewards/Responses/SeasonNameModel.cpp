#include "Drapo/Shared/Models/Rewards/Responses/SeasonNameModel.h"

#include "Drapo/Shared/Detail/HashCode.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

size_t SeasonNameModel::GetHashCode() const
{
    return Shared::Detail::HashCode(typeid(SeasonNameModel)).Add(Id).Add(Name).Value();
}

std::string SeasonNameModel::ToString() const
{
    // The record's text form, as the runtime prints a record: its name, then its members.
    return "SeasonNameModel { Id = " + Platform::Text::ToString(Id) + ", Name = " + Name.value_or("") + " }";
}

} // namespace Drapo::Shared::Models::Rewards::Responses
