#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Api/Routing/IRouter.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Views/DressUp/Cards/GenericButtonBehaviour.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
{

// The home screen's voting button: a light touch, then the voting screen.
class OpenVotingButton final : public ::Drapo::DressUp::Views::Clothes::GenericButtonBehaviour
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                   std::shared_ptr<::Framework::Device::IVibrationService> vibration);
    using InjectMethod = Platform::DI::Method<&OpenVotingButton::Construct>;

    void Execute() override;

private:
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
};

// A button that asks for the home screen.
class DefaultHomeButton final : public ::Drapo::DressUp::Views::Clothes::GenericButtonBehaviour
{
public:
    void Construct(std::shared_ptr<Api::Navigation::INavigationService> navigation);
    using InjectMethod = Platform::DI::Method<&DefaultHomeButton::Construct>;

    void Execute() override;

private:
    std::shared_ptr<Api::Navigation::INavigationService> _navigation;
};

// One sample picture of the voting entry: hidden until it has loaded, loaded again each time the
// object is enabled.
class VotingGirlImage final : public Platform::Engine::Behaviour
{
public:
    void LoadImage(int index);

    Platform::Engine::Image* Image() const { return _image.Get(); }

protected:
    void Awake() override;

private:
    Platform::Engine::Ref<Platform::Engine::Image> _image;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
};

// The voting entry's sample pictures: each of `girls` shows a different one of the eight, drawn
// at random when the entry starts.
class FakedVotingGirls final : public Platform::Engine::Behaviour
{
public:
    static constexpr int TotalImagesCount = 9;

    std::vector<Platform::Engine::Ref<VotingGirlImage>> girls;

    // The numbers drawn at the last start, in the order of `girls`.
    const std::vector<int>& Drawn() const { return _drawn; }

protected:
    void Start() override;

private:
    std::vector<int> _drawn;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
