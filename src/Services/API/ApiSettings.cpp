#include "Services/API/ApiSettings.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::ApplicationLayer::API::ApiProvider
{

std::string ApiSettings::GetFullPath(const std::string& path) const
{
    if (!_route)
        throw Platform::InvalidOperationException("The endpoint settings hold no route.");
    return *_route + path;
}

} // namespace Drapo::ApplicationLayer::API::ApiProvider
