#pragma once

// What the challenge-list tests share: the device the all-challenges request names, and a
// recorder of the lists' emissions.

#include "Framework/Device/IDeviceInformationProvider.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/ChallengeScreen/ChallengeCardsService.h"

#include <memory>
#include <string>
#include <vector>

namespace ServiceTests
{

// An Android phone.
class PhoneDevice final : public Framework::Device::IDeviceInformationProvider
{
public:
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {"device", Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android,
                Drapo::Shared::Models::Common::Bidirectional::DeviceTypes::Android};
    }
};

// Every emission of the three lists, in order, as "open", "upcoming" or "completed" with the
// list object, from the subscription on (the replayed value first).
struct ListRecorder
{
    using Service = Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService;

    explicit ListRecorder(const Service& service)
    {
        service.OpenChallenges().Subscribe([this](const auto& list) { Add("open", list); }).AddTo(handles);
        service.UpcomingChallenges()
            .Subscribe([this](const auto& list) { Add("upcoming", list); })
            .AddTo(handles);
        service.CompletedChallenges()
            .Subscribe([this](const auto& list) { Add("completed", list); })
            .AddTo(handles);
    }

    void Add(const std::string& name, std::shared_ptr<const void> list)
    {
        emissions.push_back({name, std::move(list)});
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& emission : emissions)
            names.push_back(emission.first);
        return names;
    }

    std::vector<std::pair<std::string, std::shared_ptr<const void>>> emissions;
    Platform::Rx::CompositeDisposable handles;
};

} // namespace ServiceTests
