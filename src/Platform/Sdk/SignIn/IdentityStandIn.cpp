#include "Platform/Sdk/SignIn/IdentityStandIn.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Engine/Application.h"
#include "Platform/Net/HttpClient.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Sdk::SignIn
{
namespace
{

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}
std::string& BaseUrl()
{
    static std::string url;
    return url;
}

} // namespace

void IdentityStandIn::SetServerBaseUrl(std::string baseUrl)
{
    if (!baseUrl.empty() && baseUrl.back() != '/')
        baseUrl += '/';
    std::lock_guard guard(Lock());
    BaseUrl() = std::move(baseUrl);
}

std::string IdentityStandIn::ServerBaseUrl()
{
    std::lock_guard guard(Lock());
    return BaseUrl();
}

std::string IdentityStandIn::LocalIdentity(const std::string& provider)
{
    const std::filesystem::path file =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / ("signin-" + provider);
    {
        std::ifstream in(file);
        std::string identity;
        if (in && std::getline(in, identity) && !identity.empty())
            return identity;
    }
    const std::string identity = provider + "-" + Crypto::NewGuid().ToString();
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw IOException("The sign-in identity file cannot be written: " + file.string());
    ::fchmod(fd, 0600);
    const bool written = ::write(fd, identity.data(), identity.size()) == static_cast<ssize_t>(identity.size());
    ::close(fd);
    if (!written)
        throw IOException("The sign-in identity file cannot be written: " + file.string());
    return identity;
}

Task<std::string> IdentityStandIn::Post(std::string path, std::string jsonBody)
{
    const std::string base = ServerBaseUrl();
    if (base.empty())
        throw InvalidOperationException("The sign-in stand-in has no identity server address.");
    Net::HttpClient client;
    Net::HttpRequest request;
    request.Method = "POST";
    request.Url = base + path;
    request.Headers.Add("Content-Type", "application/json");
    request.Body = std::move(jsonBody);
    Net::HttpResponse response = co_await client.SendAsync(std::move(request));
    if (!response.IsSuccessStatusCode())
        throw InvalidOperationException("The identity server refused the sign-in with status " +
                                        std::to_string(response.StatusCode));
    co_return std::move(response.Body);
}

} // namespace Platform::Sdk::SignIn
