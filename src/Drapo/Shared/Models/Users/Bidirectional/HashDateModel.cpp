#include "Drapo/Shared/Models/Users/Bidirectional/HashDateModel.h"

#include "Drapo/Shared/Detail/HashCode.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::Shared::Models::Users::Bidirectional
{

HashDateModel::HashDateModel(std::optional<Platform::DateTimeOffset> refreshDate,
                             std::optional<std::string> hash)
    : _refreshDate(refreshDate), _hash(std::move(hash))
{
}

size_t HashDateModel::GetHashCode() const
{
    return Shared::Detail::HashCode(typeid(HashDateModel)).Add(_refreshDate).Add(_hash).Value();
}

std::string HashDateModel::ToString() const
{
    // The record's text form, as the runtime prints a record: its name, then its members.
    return "HashDateModel { RefreshDate = " + Platform::Text::ToString(_refreshDate) +
           ", Hash = " + _hash.value_or("") + " }";
}

} // namespace Drapo::Shared::Models::Users::Bidirectional
