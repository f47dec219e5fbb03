/*
 * Holds an event's name and its parameter map between the factory that makes it and the sink that
 * sends it. The map is shared and read-only through this class, so replacing it never alters the
 * old one.
 */
#pragma once

#include "Framework/Analytics/DefaultEvents/IDefaultEvent.h"

namespace Framework::Analytics::DefaultEvents
{

// A default event; both members empty (no map) until set.
class EventModel final : public IDefaultEvent
{
public:
    EventModel() = default;
    EventModel(std::string key, std::shared_ptr<const Drapo::Api::Analytics::AnalyticsParameters> data)
        : _key(std::move(key)), _data(std::move(data))
    {
    }

    const std::string& Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }
    // Returns a reference to the member, so a later SetData shows through it; copy the pointer to
    // keep the current map.
    const std::shared_ptr<const Drapo::Api::Analytics::AnalyticsParameters>& Data() const override { return _data; }
    void SetData(std::shared_ptr<const Drapo::Api::Analytics::AnalyticsParameters> data) override
    {
        _data = std::move(data);
    }

private:
    std::string _key;
    std::shared_ptr<const Drapo::Api::Analytics::AnalyticsParameters> _data;
};

} // namespace Framework::Analytics::DefaultEvents
