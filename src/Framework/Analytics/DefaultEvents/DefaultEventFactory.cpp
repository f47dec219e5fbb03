/*
 * Fills the type-to-maker map at construction and looks models up in it. Each entry forwards to
 * the typed GetEvent overload that the concrete factory implements, so a caller holding only the
 * model interface still reaches the right one.
 */
#include "Framework/Analytics/DefaultEvents/DefaultEventFactory.h"

namespace Framework::Analytics
{

using namespace DefaultEvents::Model;

DefaultEventFactory::DefaultEventFactory()
{
    // The typed overloads are the subclass's; they are only called after construction.
    Map<LoginModel>([this](const LoginModel& m) { return GetEvent(m); });
    Map<ShareModel>([this](const ShareModel& m) { return GetEvent(m); });
    Map<RateUsModel>([this](const RateUsModel& m) { return GetEvent(m); });
    Map<PurchaseModel>([this](const PurchaseModel& m) { return GetEvent(m); });
    Map<LevelAchievedModel>([this](const LevelAchievedModel& m) { return GetEvent(m); });
    Map<OpenApplicationModel>([this](const OpenApplicationModel& m) { return GetEvent(m); });
    Map<CompleteRegistrationModel>([this](const CompleteRegistrationModel& m) { return GetEvent(m); });
    Map<OpenedFromPushNotificationModel>([this](const OpenedFromPushNotificationModel& m) { return GetEvent(m); });
}

std::shared_ptr<IDefaultEvent> DefaultEventFactory::GetEvent(const Drapo::Api::Analytics::IDefaultEventModel& model) const
{
    auto entry = EventMap.find(std::type_index(typeid(model)));
    // The lookup needs the exact run-time type. The second test covers an entry holding an empty
    // function, which would throw if called.
    if (entry == EventMap.end() || !entry->second)
        return nullptr;
    return entry->second(model);
}

} // namespace Framework::Analytics
