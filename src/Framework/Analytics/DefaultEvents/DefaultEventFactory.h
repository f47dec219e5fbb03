#pragma once

#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Framework/Analytics/DefaultEvents/IDefaultEvent.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Framework::Analytics
{

// Turns a default-event model into the event a sink sends, by the model's run-time type. The
// map holds the eight models every factory knows; a subclass may add its own. A model without an
// entry gives no event. Each call makes a new event.
class DefaultEventFactory
{
public:
    using Maker = std::function<std::shared_ptr<IDefaultEvent>(const Drapo::Api::Analytics::IDefaultEventModel&)>;

    virtual ~DefaultEventFactory() = default;

    // The event for `model`, or null when its type has no entry.
    std::shared_ptr<IDefaultEvent> GetEvent(const Drapo::Api::Analytics::IDefaultEventModel& model) const;

    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::LoginModel& model) = 0;
    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::OpenApplicationModel& model) = 0;
    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::CompleteRegistrationModel& model) = 0;
    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::PurchaseModel& model) = 0;
    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::LevelAchievedModel& model) = 0;
    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::ShareModel& model) = 0;
    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::OpenedFromPushNotificationModel& model) = 0;
    virtual std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::RateUsModel& model) = 0;

protected:
    DefaultEventFactory();

    template <typename TModel>
    void Map(std::function<std::shared_ptr<IDefaultEvent>(const TModel&)> make)
    {
        EventMap[std::type_index(typeid(TModel))] = [make = std::move(make)](
                                                        const Drapo::Api::Analytics::IDefaultEventModel& model)
        { return make(static_cast<const TModel&>(model)); };
    }

    std::unordered_map<std::type_index, Maker> EventMap;
};

} // namespace Framework::Analytics
