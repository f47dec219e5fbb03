#include "OperationTable.h"

#include "HubMethodTable.h"
#include "HubSession.h"
#include "Operations.h"
#include "Platform/Core/Guid.h"
#include "RestRouteTable.h"

namespace DevServer
{

namespace
{

constexpr size_t RememberedAnswers = 4096;

// Only the correlation identifier of a request; every other member is skipped.
struct CorrelationOnly
{
    std::optional<Platform::Guid> CorrelationId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("CorrelationId", &CorrelationOnly::CorrelationId)};
    }
};

std::optional<std::string> CorrelationIdOf(const std::optional<std::string>& requestJson)
{
    if (!requestJson || requestJson->empty() || requestJson->front() != '{')
        return std::nullopt;
    try
    {
        auto id = Platform::Text::Json::Deserialize<CorrelationOnly>(*requestJson).CorrelationId;
        if (!id || *id == Platform::Guid())
            return std::nullopt;
        return id->ToString();
    }
    catch (const Platform::Text::JsonException&)
    {
        return std::nullopt;
    }
}

} // namespace

const std::string& OperationCall::RequirePlayer() const
{
    if (!_accessToken || _accessToken->empty())
        throw HubError("unauthorized: the operation " + std::string(_operation.Name) + " needs a signed-in player.");
    return *_accessToken;
}

OperationTable::OperationTable()
{
    for (const OperationInfo* info : Operations::All)
        _entries.emplace(info, Entry{info, {}, Rest::NotYet});
}

void OperationTable::ServeJson(const OperationInfo& operation, Handler handler, Rest rest)
{
    std::lock_guard lock(_mutex);
    auto it = _entries.find(&operation);
    if (it == _entries.end())
        throw std::invalid_argument("not an operation of the server contracts: " + std::string(operation.Name));
    it->second.handler = std::move(handler);
    it->second.rest = rest;
}

OperationTable::Entry* OperationTable::Find(const OperationInfo& operation)
{
    auto it = _entries.find(&operation);
    return it == _entries.end() ? nullptr : &it->second;
}

std::optional<std::string> OperationTable::Answer(const OperationInfo& operation, OperationCall& call,
                                                  const std::optional<std::string>& requestJson,
                                                  Platform::Text::JsonOptions replyOptions)
{
    Handler handler;
    std::optional<std::string> key;
    {
        std::lock_guard lock(_mutex);
        if (auto* entry = Find(operation))
            handler = entry->handler;
        if (auto id = CorrelationIdOf(requestJson))
        {
            key = std::string(operation.Name) +
                  (replyOptions.Names == Platform::Text::JsonNames::CamelCase ? " hub " : " rest ") + *id;
            if (auto found = _answered.find(*key); found != _answered.end())
            {
                if (found->second.error)
                    throw HubError(*found->second.error);
                return found->second.result;
            }
        }
    }
    if (!handler)
        throw NotServedError(operation.Name);

    Answered answered;
    try
    {
        answered.result = handler(call, requestJson, replyOptions);
    }
    catch (const NotServedError&)
    {
        throw;
    }
    catch (const HubError& e)
    {
        answered.error = e.what();
    }
    if (key)
    {
        std::lock_guard lock(_mutex);
        if (_answered.emplace(*key, answered).second)
        {
            _answeredOrder.push_back(*key);
            if (_answeredOrder.size() > RememberedAnswers)
            {
                _answered.erase(_answeredOrder.front());
                _answeredOrder.pop_front();
            }
        }
    }
    if (answered.error)
        throw HubError(*answered.error);
    return answered.result;
}

OperationSwitches& OperationTable::Switches(std::string_view hubMethod)
{
    std::lock_guard lock(_mutex);
    auto it = _switches.find(hubMethod);
    if (it == _switches.end())
        it = _switches.emplace(std::string(hubMethod), std::make_unique<OperationSwitches>()).first;
    return *it->second;
}

void OperationTable::ResetSwitches()
{
    std::lock_guard lock(_mutex);
    for (auto& [name, switches] : _switches)
        switches->Reset();
}

void OperationTable::RegisterHubMethods(HubMethodTable& methods, std::function<std::string()> serverBaseUrl)
{
    std::map<std::string_view, const OperationInfo*> first;
    for (const OperationInfo* info : Operations::All)
        first.emplace(info->HubMethod, info);
    for (const auto& [hubMethod, info] : first)
    {
        if (info == &Operations::IUploadLookImage::UploadLookImage.Info)
            continue;
        methods.AddAsync(std::string(hubMethod),
                         [this, info, serverBaseUrl](const std::shared_ptr<HubCall>& call)
                         {
                             // NOTE: `this` is safe: the table lives in the server's context,
                             // which outlives every connection.
                             DispatchHub(call, *info, serverBaseUrl ? serverBaseUrl() : std::string());
                         });
    }
}

void OperationTable::DispatchHub(const std::shared_ptr<HubCall>& call, const OperationInfo& operation,
                                 const std::string& serverBaseUrl)
{
    std::optional<std::string> requestJson;
    if (!call->Arguments().empty())
        requestJson = call->Argument(0);
    auto taken = Switches(operation.HubMethod).TakeCall(requestJson);
    switch (taken.fault)
    {
    case OperationSwitches::Fault::Drop:
        if (auto session = call->Session())
            session->Abort();
        return;
    case OperationSwitches::Fault::Stall:
        return;
    case OperationSwitches::Fault::Error:
        return call->After(taken.delay, [call, error = taken.error] { call->Fail(error); });
    case OperationSwitches::Fault::None:
        break;
    }

    auto session = call->Session();
    OperationCall operationCall(operation, call->AccessToken(),
                                session ? session->OpeningHeaders() : Platform::Net::HttpHeaders(), serverBaseUrl);
    std::optional<std::string> result;
    std::optional<std::string> error;
    try
    {
        result = Answer(operation, operationCall, requestJson, Platform::Text::JsonOptions::ServerHub());
    }
    catch (const HubError& e)
    {
        error = e.what();
    }
    if (taken.delay.count() <= 0)
        return error ? call->Fail(*error) : call->Complete(std::move(result));
    call->After(taken.delay, [call, result = std::move(result), error = std::move(error)]() mutable
                { error ? call->Fail(*error) : call->Complete(std::move(result)); });
}

void OperationTable::RegisterRestRoutes(RestRouteTable& routes)
{
    std::lock_guard lock(_mutex);
    for (auto& [info, entry] : _entries)
    {
        if (entry.rest != Rest::SameRecord || info->RestVerb.empty())
            continue;
        routes.Add(std::string(info->RestVerb), std::string(info->RestRoute),
                   [this, info = info](const RestRequest& request)
                   {
                       // NOTE: `this` is safe: the table lives in the server's context, as the
                       // route table does.
                       OperationCall call(*info, request.AccessToken(), request.Headers, {});
                       try
                       {
                           auto body = Answer(*info, call, std::nullopt, Platform::Text::JsonOptions::Declared());
                           return body ? RestResponse::Json(std::move(*body)) : RestResponse::Status(200);
                       }
                       catch (const NotServedError& e)
                       {
                           return RestResponse::Json(Platform::Text::Json::Serialize(std::string(e.what())), 501);
                       }
                       catch (const HubError& e)
                       {
                           return RestResponse::Json(Platform::Text::Json::Serialize(std::string(e.what())), 500);
                       }
                   });
    }
}

} // namespace DevServer
