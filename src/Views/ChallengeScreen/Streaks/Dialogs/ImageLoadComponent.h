#pragma once

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
{

// Loads a remote picture into `image` and plays `loadTween` (when set) once it is in place. A
// later load replaces the running one. Main thread only.
class ImageLoadComponent : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> image;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> loadTween;

    void Load(std::string url, int version, bool ignoreVersion);
    // Completes when the picture has arrived, when loading failed, or when it was cancelled; it
    // never fails. The picture of the earlier load goes with its loader when this one starts, so a
    // load that fails leaves the image without a picture.
    Platform::Task<> LoadTask(std::string url, int version, bool ignoreVersion);
    void Dispose();

    const ApplicationLayer::ImageLoader* Loader() const { return _loader.get(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    ApplicationLayer::ImageLoader& Start(std::string url, int version, bool ignoreVersion);

    void EndPending();

    std::unique_ptr<ApplicationLayer::ImageLoader> _loader;
    // The awaited load's end; a replaced or disposed load ends it too.
    std::optional<Platform::TaskCompletionSource<>> _pending;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
