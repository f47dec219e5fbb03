// The OAuth token endpoint's reply, read by the analytics publishers: any status and any body
// give the token or InvalidOperationException, whose text is the fixed prefix, the status and at
// most a short error code, never anything else of the reply (which may hold a token).

#include "Framework/Analytics/GooglePubSub/GooglePubSubRequests.h"
#include "Platform/Core/Exceptions.h"
#include "Support/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDefaultLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the status: a success, a refusal or a server error.
    if (size == 0)
        return 0;
    static constexpr int Statuses[] = {200, 201, 204, 400, 401, 403, 500, 503};
    const int status = Statuses[data[0] % 8];
    const std::string_view body = Fuzz::AsText(data + 1, size - 1);
    try
    {
        const std::string token = Framework::Analytics::GooglePubSub::ReadAccessToken(status, body);
        Fuzz::Require(status >= 200 && status <= 299 && !token.empty(),
                      "a token was read from a failed reply");
    }
    catch (const Platform::InvalidOperationException& e)
    {
        const std::string prefix = "Access token not found in response: " + std::to_string(status);
        Fuzz::Require(e.Message().starts_with(prefix), "the error does not start with its prefix and status");
        Fuzz::Require(e.Message().size() == prefix.size() ||
                          (e.Message()[prefix.size()] == ' ' && e.Message().size() <= prefix.size() + 1 + 64),
                      "the error quotes more of the reply than its error code");
    }
    return 0;
}
