#pragma once

#include "Api/ApiProvider/IApiProviderService.h"

#include <optional>
#include <string>

namespace Support::Fakes
{

// The endpoint settings as a test sets them (the hub, at an example route, until changed); an
// override changes nothing.
class FakeApiProvider final : public Drapo::ApplicationLayer::API::ApiProvider::IApiProviderService,
                              public Drapo::ApplicationLayer::API::ApiProvider::IApiSettings
{
public:
    const std::optional<std::string>& Route() const override { return route; }
    const std::optional<std::string>& Connection() const override { return connection; }
    std::string GetFullPath(const std::string& path) const override { return route.value_or("") + path; }
    IApiSettings& GetSettings() override { return *this; }
    void UpdateModel(const IApiSettings*) override {}

    std::optional<std::string> route = "https://game.example/";
    std::optional<std::string> connection = "Hubrix";
};

} // namespace Support::Fakes
