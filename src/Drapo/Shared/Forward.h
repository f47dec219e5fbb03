#pragma once

#include <cstdint>

// Forward declarations of the room's service types and of the records that contracts and
// services most often only name.

namespace Drapo::Shared::Models
{
template <typename T>
class Compressed;
template <typename T>
struct HashedCollection;
class IDraftable;
class IUnlockAtLevel;
} // namespace Drapo::Shared::Models

namespace Drapo::Shared::Models::Events
{
struct DrapoEvents;
} // namespace Drapo::Shared::Models::Events

namespace Drapo::Shared::Models::Users::Requests
{
struct RequestBase;
struct InitializationRequest;
struct TutorialInitializationRequest;
} // namespace Drapo::Shared::Models::Users::Requests

namespace Drapo::Shared::Models::Users::Responses
{
struct InitializationResponse;
struct TutorialInitializationResponse;
struct UpdateLanguageResponse;
class IUpdateLanguageResponse;
} // namespace Drapo::Shared::Models::Users::Responses

namespace Drapo::Shared::Services
{
class IHashItems;
class IHashValidator;
class ILooksValidator;
class ILooksValidatorFactory;
enum class FailedLooksValidationRules : int32_t;
struct HashDifferences;
} // namespace Drapo::Shared::Services

namespace Drapo::Shared::Services::Implementations
{
class HashValidator;
class LooksValidator;
class LooksValidatorFactory;
} // namespace Drapo::Shared::Services::Implementations
