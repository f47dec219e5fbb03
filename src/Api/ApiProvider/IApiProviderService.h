#pragma once

#include "Api/ApiProvider/IApiSettings.h"

namespace Drapo::ApplicationLayer::API::ApiProvider
{

// Owner of the one live endpoint settings object of the run. It starts at the build's defaults
// and is changed in place (by the remote "apiLink" value and the debug menu), never replaced, so
// every holder of it sees each change at its next read. Main thread only.
class IApiProviderService
{
public:
    virtual ~IApiProviderService() = default;

    // The live settings.
    virtual IApiSettings& GetSettings() = 0;
    // Applies an override: a present route replaces the route (unless the URL policy refuses it:
    // a warning, and the route in force stays); a connection that is neither absent nor empty
    // replaces the connection; the two apply independently, and null changes nothing. Never
    // throws.
    virtual void UpdateModel(const IApiSettings* settings) = 0;
};

} // namespace Drapo::ApplicationLayer::API::ApiProvider
