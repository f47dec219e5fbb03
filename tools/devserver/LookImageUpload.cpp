#include "LookImageUpload.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "HubMethodTable.h"
#include "LookStore.h"
#include "HubSession.h"
#include "OperationTable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Text/Json.h"
#include "Drapo/Shared/Models/Rewards/Requests/UploadLookRequest.h"

namespace DevServer
{

namespace
{

namespace Json = Platform::Text::Json;
using Drapo::Shared::Models::Rewards::Requests::UploadLookRequest;

constexpr const char* Method = "UploadLookImageWithChannel";

struct Upload
{
    std::vector<uint8_t> bytes;
    size_t length = 0;
    std::optional<UploadSwitches::Taken> fault;
    bool faultUsed = false;
    int chunks = 0;
    std::chrono::milliseconds delay{0};
    // Called once with the whole image when the digest answered is the image's own.
    std::function<void(const std::vector<uint8_t>&)> keep;
};

bool WrongDigest(const Upload& upload)
{
    return upload.fault && upload.fault->fault == UploadFault::WrongDigest;
}

std::string Digest(const Upload& upload)
{
    using Platform::Crypto::HexCase;
    if (upload.fault && upload.fault->fault == UploadFault::LowerCaseDigest)
        return Platform::Crypto::Sha1Hex(upload.bytes, HexCase::Lower);
    if (upload.fault && upload.fault->fault == UploadFault::WrongDigest)
    {
        auto other = upload.bytes;
        other.push_back(0);
        return Platform::Crypto::Sha1Hex(other, HexCase::Upper);
    }
    return Platform::Crypto::Sha1Hex(upload.bytes, HexCase::Upper);
}

// Sends the confirmation and, once the whole image is held, the answer: together, after the
// delay, so that they keep their order.
void Confirm(const std::shared_ptr<HubCall>& call, const std::shared_ptr<Upload>& upload, size_t offset)
{
    bool whole = upload->bytes.size() >= upload->length;
    if (whole && upload->keep && !WrongDigest(*upload))
        std::exchange(upload->keep, nullptr)(upload->bytes);
    auto send = [call, offset, whole, digest = whole ? Digest(*upload) : std::string()]
    {
        if (call->IsAnswered())
            return;
        call->CallClient("ChunkReceived", {std::to_string(offset)});
        if (whole)
            call->Complete(Json::Serialize(digest));
    };
    if (upload->delay.count() > 0)
        call->After(upload->delay, send);
    else
        send();
}

void OnChunk(const std::shared_ptr<HubCall>& call, const std::shared_ptr<Upload>& upload, UploadSwitches& switches,
             const std::string& itemJson)
{
    if (call->IsAnswered())
        return;
    std::vector<uint8_t> chunk;
    try
    {
        chunk = Platform::Crypto::Base64Decode(Json::Deserialize<std::string>(itemJson));
    }
    catch (const Platform::Exception&)
    {
        return call->Fail("A chunk of the image is not a Base64 text.");
    }
    if (upload->bytes.size() + chunk.size() > upload->length)
        return call->Fail("The image is longer than its announced " + std::to_string(upload->length) + " bytes.");
    size_t before = upload->bytes.size();
    upload->bytes.insert(upload->bytes.end(), chunk.begin(), chunk.end());
    ++upload->chunks;
    switches.Received(chunk.size());

    auto& fault = upload->fault;
    if (fault && fault->fault == UploadFault::Drop && upload->bytes.size() >= fault->dropAfterBytes)
    {
        if (auto session = call->Session())
            session->Abort();
        return;
    }
    if (fault && !upload->faultUsed && fault->fault == UploadFault::SmallerOffset)
    {
        upload->faultUsed = true;
        upload->bytes.resize(before + chunk.size() / 2);
    }
    else if (fault && !upload->faultUsed && fault->fault == UploadFault::RepeatedOffset && upload->chunks >= 2)
    {
        upload->faultUsed = true;
        upload->bytes.resize(before);
    }
    if (fault && fault->fault == UploadFault::NonIntegerConfirmation && upload->chunks == 1)
        call->CallClient("ChunkReceived", {"\"half\""});
    Confirm(call, upload, upload->bytes.size());
}

void UploadLookImage(const std::shared_ptr<HubCall>& call, OperationTable& operations, UploadSwitches& switches,
                     AccountStore& accounts, LookStore& looks)
{
    auto& counters = operations.Switches(Method);
    auto taken = counters.TakeCall(call->Arguments().empty() ? std::nullopt
                                                             : std::optional<std::string>(call->Argument(0)));
    switch (taken.fault)
    {
    case OperationSwitches::Fault::Drop:
        if (auto session = call->Session())
            session->Abort();
        return;
    case OperationSwitches::Fault::Stall:
        return;
    case OperationSwitches::Fault::Error:
        throw HubError(taken.error);
    case OperationSwitches::Fault::None:
        break;
    }
    const int player = call->RequirePlayer();
    if (!call->HasStream())
        throw HubError("UploadLookImageWithChannel expects the image as a stream.");
    UploadLookRequest request;
    try
    {
        request = Json::Deserialize<UploadLookRequest>(call->Argument(0));
    }
    catch (const Platform::Text::JsonException& e)
    {
        throw HubError("The upload request cannot be read: " + e.Reason());
    }
    if (request.Length < 0 || static_cast<size_t>(request.Length) > MaxLookImageBytes)
        throw HubError("The image length " + std::to_string(request.Length) + " is outside 0 to " +
                       std::to_string(MaxLookImageBytes) + " bytes.");

    // Only the caller's own look, submitted without a picture, takes one.
    const bool awaits =
        accounts.Run([&](AccountStore::Transaction& t) { return looks.AwaitsPicture(t, request.LookId, player); });
    if (!awaits)
        throw HubError("The look " + request.LookId.ToString() + " is not a look of the player that awaits its picture.");

    switches.Started();
    auto upload = std::make_shared<Upload>();
    upload->keep = [&accounts, &looks, lookId = request.LookId](const std::vector<uint8_t>& png)
    {
        // NOTE: the stores live in the server's context, which outlives every call. A picture
        // that is not one the server keeps is dropped; the upload itself is answered as sent.
        if (LookStore::CheckPicture(png))
            return;
        accounts.Run([&](AccountStore::Transaction& t)
                     { looks.SetPicture(t, lookId, std::string(png.begin(), png.end())); });
    };
    upload->length = static_cast<size_t>(request.Length);
    upload->fault = switches.Take();
    upload->delay = taken.delay;
    if (upload->fault && upload->fault->fault == UploadFault::Refuse)
        throw HubError("The upload was refused by the fault switch.");
    upload->bytes.reserve(upload->length);

    std::weak_ptr<HubCall> weak = call;
    call->OnStreamItem(
        [weak, upload, &switches](const std::string& item)
        {
            // NOTE: the switches live in the server's context, which outlives every call.
            if (auto call = weak.lock())
                OnChunk(call, upload, switches, item);
        });
    call->OnStreamEnd(
        [weak, upload](const std::optional<std::string>& error)
        {
            auto call = weak.lock();
            if (!call || call->IsAnswered())
                return;
            call->Fail(error ? "The image stream failed: " + *error
                             : "The image stream ended after " + std::to_string(upload->bytes.size()) + " of " +
                                   std::to_string(upload->length) + " bytes.");
        });
    if (upload->length == 0)
    {
        upload->keep = nullptr;
        auto digest = Digest(*upload);
        if (upload->delay.count() > 0)
            call->After(upload->delay, [call, digest] { call->Complete(Json::Serialize(digest)); });
        else
            call->Complete(Json::Serialize(digest));
    }
}

} // namespace

void UploadSwitches::Next(UploadFault fault, size_t dropAfterBytes)
{
    std::lock_guard lock(_mutex);
    _faults.push_back({fault, dropAfterBytes});
}

void UploadSwitches::Reset()
{
    std::lock_guard lock(_mutex);
    _faults.clear();
    _uploads = 0;
    _lastChunks.clear();
}

int UploadSwitches::Uploads() const
{
    std::lock_guard lock(_mutex);
    return _uploads;
}

std::vector<size_t> UploadSwitches::LastChunks() const
{
    std::lock_guard lock(_mutex);
    return _lastChunks;
}

void UploadSwitches::Started()
{
    std::lock_guard lock(_mutex);
    ++_uploads;
    _lastChunks.clear();
}

void UploadSwitches::Received(size_t chunkSize)
{
    std::lock_guard lock(_mutex);
    _lastChunks.push_back(chunkSize);
}

std::optional<UploadSwitches::Taken> UploadSwitches::Take()
{
    std::lock_guard lock(_mutex);
    if (_faults.empty())
        return std::nullopt;
    auto taken = _faults.front();
    _faults.pop_front();
    return taken;
}

void RegisterLookImageUpload(HubMethodTable& methods, OperationTable& operations, UploadSwitches& switches,
                             AccountStore& accounts, LookStore& looks)
{
    methods.AddAsync(Method,
                     [&operations, &switches, &accounts, &looks](const std::shared_ptr<HubCall>& call)
                     {
                         // NOTE: all live in the server's context, which outlives every call.
                         UploadLookImage(call, operations, switches, accounts, looks);
                     });
}

} // namespace DevServer
