#pragma once

#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"
#include "Platform/Rx/Observable.h"

#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// Relays the server's reply to a language change to whoever replaces localized catalogue texts
// (the catalogue). Listeners run inside `SetResponse`. Main thread only.
class IDressUpLocalizationService
{
public:
    virtual ~IDressUpLocalizationService() = default;

    virtual Platform::Rx::Observable<std::shared_ptr<const Shared::Models::Users::Responses::UpdateLanguageResponse>>
    LanguageUpdated() const = 0;
    // Raises `LanguageUpdated` with the reply; a null reply, or no listener, does nothing.
    virtual void SetResponse(std::shared_ptr<const Shared::Models::Users::Responses::UpdateLanguageResponse> response) = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
