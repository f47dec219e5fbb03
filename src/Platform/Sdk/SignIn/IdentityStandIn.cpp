/*
 * Posts sign-in requests to the local identity server and keeps one made-up identity per provider
 * on disk. The two halves do not call each other: LocalIdentity is static and touches only the
 * data folder, while Post uses only the stored address. Failures surface as exceptions,
 * InvalidOperationException for the server side and IOException for the file.
 */
#include "Platform/Sdk/SignIn/IdentityStandIn.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Engine/Application.h"
#include "Platform/Net/HttpClient.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Sdk::SignIn
{
namespace
{

// Takes its strings by value and sits outside the class, so the coroutine frame owns all it needs
// across the await.
Task<std::string> PostTo(std::string base, std::string path, std::string jsonBody)
{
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

} // namespace

IdentityStandIn::IdentityStandIn(std::string serverBaseUrl) : _serverBaseUrl(std::move(serverBaseUrl))
{
    if (!_serverBaseUrl.empty() && _serverBaseUrl.back() != '/')
        _serverBaseUrl += '/';
}

std::string IdentityStandIn::LocalIdentity(const std::string& provider)
{
    const std::filesystem::path file =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / ("signin-" + provider);
    {
        // An unreadable file or an empty first line counts as no identity yet, and a new one
        // replaces it below.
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
    // A short write counts as a failure too; the throw waits until the descriptor is closed.
    const bool written = ::write(fd, identity.data(), identity.size()) == static_cast<ssize_t>(identity.size());
    ::close(fd);
    if (!written)
        throw IOException("The sign-in identity file cannot be written: " + file.string());
    return identity;
}

Task<std::string> IdentityStandIn::Post(std::string path, std::string jsonBody) const
{
    return PostTo(_serverBaseUrl, std::move(path), std::move(jsonBody));
}

} // namespace Platform::Sdk::SignIn
