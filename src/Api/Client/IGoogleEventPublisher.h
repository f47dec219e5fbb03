#pragma once

#include "Platform/Tasks/Task.h"

#include <string>
#include <vector>

namespace Drapo::Client
{

// Publishes batches of analytics message texts to one topic of the cloud publish-subscribe
// service, authorised with a service account. `Connect` only prepares (no traffic); the shorter
// forms fill in the configured defaults (endpoint, then project, then the development topic) and
// call the next longer one. `PublishAsync` completes when the service accepted the batch and
// fails otherwise: before `Connect` with InvalidOperationException; for a reply that is not a
// success with GoogleEventPublishException (or, for the engine-request publisher, the web
// request's failure); a transport failure passes as it is. One caller at a time. Main thread only.
class IGoogleEventPublisher
{
public:
    virtual ~IGoogleEventPublisher() = default;

    virtual bool Connected() const = 0;
    virtual void Connect(const std::string& credentialsJson) = 0;
    virtual void Connect(const std::string& credentialsJson, const std::string& endpoint) = 0;
    virtual void Connect(const std::string& credentialsJson, const std::string& endpoint,
                         const std::string& projectId) = 0;
    virtual void Connect(const std::string& credentialsJson, const std::string& endpoint,
                         const std::string& projectId, const std::string& topicId) = 0;
    virtual Platform::Task<> PublishAsync(std::vector<std::string> messages) = 0;
};

} // namespace Drapo::Client
