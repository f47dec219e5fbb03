#include "Drapo/Shared/Models/Rewards/Responses/StreakModel.h"

#include "Drapo/Shared/Detail/HashCode.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

size_t StreakModel::GetHashCode() const
{
    return Shared::Detail::HashCode(typeid(StreakModel)).Add(StreakLevel).Add(WillBeBrokenAt).Value();
}

std::string StreakModel::ToString() const
{
    // The record's text form, as the runtime prints a record: its name, then its members.
    return "StreakModel { StreakLevel = " + Platform::Text::ToString(StreakLevel) +
           ", WillBeBrokenAt = " + Platform::Text::ToString(WillBeBrokenAt) + " }";
}

} // namespace Drapo::Shared::Models::Rewards::Responses
