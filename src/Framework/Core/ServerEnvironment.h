#pragma once

namespace Framework::Core
{

// The server environment a build belongs to (values as the system numbers them).
enum class ServerEnvironment
{
    Localhost = 0,
    Development = 1,
    Staging = 2,
    Production = 3,
};

// The member's name ("Localhost").
const char* ServerEnvironmentName(ServerEnvironment environment);

} // namespace Framework::Core
