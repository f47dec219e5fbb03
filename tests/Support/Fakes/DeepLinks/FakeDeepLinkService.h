#pragma once

#include "Api/DeepLinks/IDeepLinkService.h"
#include "Support/Fakes/CallLog.h"

#include <optional>
#include <string>

namespace Support::Fakes
{

// The deep links as a test opens them: none until `Open` sets the challenge id a link names (as the
// property does, an equal value changes nothing). Every call is logged.
class FakeDeepLinkService : public Drapo::Api::DeepLinks::IDeepLinkService
{
public:
    const Platform::Rx::ReactiveProperty<std::optional<std::string>>& OnLinkOpen() const override
    {
        calls.Record("OnLinkOpen");
        return link;
    }

    void Open(std::optional<std::string> challengeId) { link.SetValue(std::move(challengeId)); }

    Platform::Rx::ReactiveProperty<std::optional<std::string>> link;
    mutable CallLog calls;
};

} // namespace Support::Fakes
