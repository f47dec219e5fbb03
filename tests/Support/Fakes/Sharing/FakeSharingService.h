#pragma once

#include "Api/Sharing/ISharingService.h"
#include "Platform/Engine/Texture2D.h"

#include <vector>

namespace Support::Fakes
{

// The share sheet as a test sees it: every model handed to it, in order, with whether its picture
// was still there when the share sheet took it (its owner may free it right after).
class FakeSharingService final : public Framework::Sharing::ISharingService
{
public:
    struct Shared
    {
        Framework::Sharing::SharingModel model;
        bool pictureAlive = false;
    };

    void Share(const Framework::Sharing::SharingModel& model) override
    {
        shared.push_back({model, model.Picture && !model.Picture->IsDestroyed()});
    }

    std::vector<Shared> shared;
};

} // namespace Support::Fakes
