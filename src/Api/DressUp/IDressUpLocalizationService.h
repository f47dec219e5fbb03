#pragma once

#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The relay of the server's reply to a language change to whoever replaces the catalogue's
// localized texts. Main thread only.
class IDressUpLocalizationService
{
public:
    virtual ~IDressUpLocalizationService() = default;

    // Hands the reply to the relay's listeners; with none, nothing happens.
    virtual void SetResponse(const Shared::Models::Users::Responses::UpdateLanguageResponse& response) = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
