#pragma once

#include "Api/DressUp/IImageCacheService.h"
#include "Platform/Engine/Texture2D.h"
#include "Support/Fakes/CallLog.h"

#include <memory>

namespace Support::Fakes
{

// The model picture as a test sets it (`girl`; when there is none, a new shot: `shot` when the
// test set one, else a new 4 x 4 texture); `ResetGirlScreenShot` forgets it. Every call is logged.
class FakeImageCache final : public Drapo::ApplicationLayer::DressUpServices::IImageCacheService
{
public:
    std::shared_ptr<Platform::Engine::Texture2D> Girl() override
    {
        calls.Record("Girl");
        if (!girl)
            girl = shot ? shot : std::make_shared<Platform::Engine::Texture2D>(4, 4);
        return girl;
    }
    void ResetGirlScreenShot() override
    {
        calls.Record("ResetGirlScreenShot");
        girl.reset();
    }

    std::shared_ptr<Platform::Engine::Texture2D> girl;
    std::shared_ptr<Platform::Engine::Texture2D> shot;
    CallLog calls;
};

} // namespace Support::Fakes
