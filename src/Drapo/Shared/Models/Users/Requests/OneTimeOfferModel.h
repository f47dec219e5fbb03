#pragma once

#include <string>
#include <utility>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// The one-time offer that follows another offer: shown after `SkipBeforeAppear` showings of the
// offer `RelatedOfferName`, with its countdown when `ShowTimer` is set. Built with all three
// values (the reader uses that constructor); the members stay writable.
struct OneTimeOfferModel
{
    OneTimeOfferModel(Platform::Nullable<std::string> relatedOfferName, int skipBeforeAppear, bool showTimer)
        : RelatedOfferName(std::move(relatedOfferName)), SkipBeforeAppear(skipBeforeAppear),
          ShowTimer(showTimer)
    {
    }

    Platform::Nullable<std::string> RelatedOfferName;
    int SkipBeforeAppear;
    bool ShowTimer;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("RelatedOfferName", &OneTimeOfferModel::RelatedOfferName),
            ReadOnly("SkipBeforeAppear", &OneTimeOfferModel::SkipBeforeAppear),
            ReadOnly("ShowTimer", &OneTimeOfferModel::ShowTimer),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
