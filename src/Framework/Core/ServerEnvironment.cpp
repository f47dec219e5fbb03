/*
 * Maps each environment value to a fixed string literal that callers need not free; a value
 * outside the four, such as a cast 7, yields "Unknown".
 */
#include "Framework/Core/ServerEnvironment.h"

namespace Framework::Core
{

const char* ServerEnvironmentName(ServerEnvironment environment)
{
    switch (environment)
    {
    case ServerEnvironment::Localhost:
        return "Localhost";
    case ServerEnvironment::Development:
        return "Development";
    case ServerEnvironment::Staging:
        return "Staging";
    case ServerEnvironment::Production:
        return "Production";
    }
    return "Unknown";
}

} // namespace Framework::Core
