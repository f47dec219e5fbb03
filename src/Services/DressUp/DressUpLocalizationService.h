/*
 * Passes each language update response on to the current listeners; the subject stores nothing, so
 * a later subscriber waits for the next response.
 */
#pragma once

#include "Api/DressUp/IDressUpLocalizationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::ApplicationLayer::DressUpServices
{

class DressUpLocalizationService final : public IDressUpLocalizationService
{
public:
    using Interfaces = Platform::DI::Interfaces<IDressUpLocalizationService>;
    using Response = std::shared_ptr<const Shared::Models::Users::Responses::UpdateLanguageResponse>;

    Platform::Rx::Observable<Response> LanguageUpdated() const override { return _languageUpdated.AsObservable(); }
    void SetResponse(Response response) override
    {
        // A null response is dropped here, so listeners can read what they receive without a null
        // check.
        if (response)
            _languageUpdated.OnNext(response);
    }

private:
    Platform::Rx::Subject<Response> _languageUpdated;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
