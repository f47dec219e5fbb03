#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"

#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::Cache
{

// The catalogue's skin tones: only tones the game has a body picture for. Main thread only.
class ISkinService
{
public:
    virtual ~ISkinService() = default;

    // A new list of the tones at every call.
    virtual std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SkinToneResponse>> Skins() const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SkinToneResponse>
    GetSkin(Shared::Models::Dressup::Bidirectional::SkinTone skinTone) const = 0;
};

} // namespace Drapo::ApplicationLayer::Cache
