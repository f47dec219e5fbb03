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
        // The picture's pixels as the share sheet took them.
        std::shared_ptr<Platform::Engine::Texture2D> copy;
    };

    void Share(const Framework::Sharing::SharingModel& model) override
    {
        const bool alive = model.Picture && !model.Picture->IsDestroyed();
        std::shared_ptr<Platform::Engine::Texture2D> copy;
        if (alive)
        {
            copy = std::make_shared<Platform::Engine::Texture2D>(model.Picture->Width(), model.Picture->Height());
            copy->SetPixels32(model.Picture->GetPixels32());
        }
        shared.push_back({model, alive, std::move(copy)});
    }

    std::vector<Shared> shared;
};

} // namespace Support::Fakes
