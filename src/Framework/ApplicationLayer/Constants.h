#pragma once

#include "Platform/Core/TimeSpan.h"

namespace Drapo::ApplicationLayer
{

// The application layer's shared constants.
class Constants
{
public:
    // A challenge's status "with offset" is evaluated at the server time minus this span; the
    // completed-look card and the submit result add it to the time left.
    static Platform::TimeSpan LocalOffset() { return Platform::TimeSpan::FromMinutes(1); }
    // Added to the completed-look card's countdown, so that the card refreshes just after the end.
    static Platform::TimeSpan OffsetForStatusUpdate() { return Platform::TimeSpan::FromSeconds(1); }

    static constexpr float OffsetForChallengeFetch = 15.0f;
    static constexpr int MinUpcomingCount = 3;
    static constexpr int CompletedLooksCount = 4;
};

// Seconds.
class AnimationConstants
{
public:
    static constexpr float SceneTransitionSpeed = 0.4f;
    static constexpr float FullDescriptionHideTime = 1.5f;
    static constexpr float FullDescriptionShowTime = 0.8f;
    static constexpr float DressUpTabAnimationDuration = 0.3f;
    static constexpr float DialogAnimationDuration = 0.8f;
};

class Sizes
{
public:
    static constexpr float ItemWidth = 428.0f;
    static constexpr float ItemHeight = 460.0f;
    static constexpr float PixelPerUnit = 100.0f;
    static constexpr float DefaultWidth = 1125.0f;
    static constexpr int DefaultHeight = 2436;
};

class ChallengeConstants
{
public:
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* Daily = "Daily";
};

// The transport names of the server connection setting.
class Connections
{
public:
    static constexpr const char* Http = "HTTP";
    static constexpr const char* Hubrix = "Hubrix";
};

class CameraConstants
{
public:
    static constexpr const char* SpriteCameraId = "SpriteCamera";
    static constexpr const char* UICameraId = "MainCamera";
};

// Binding identifiers of the dependency-injection container.
class VantorConstants
{
public:
    static constexpr const char* StarsNotification = "StarsNotification";
    static constexpr const char* LevelNotification = "LevelNotification";
    static constexpr const char* FullCard = "FullCard";
    static constexpr const char* CheckoutIap = "CheckoutIAP";
    static constexpr const char* ChallengeGiftView = "ChallengeGiftView";
    static constexpr const char* GiftViewWithPath = "GiftViewWithPath";
};

class RemoteConstants
{
public:
    static constexpr const char* DefaultPartnerBrand = "Default";
    static constexpr const char* NewsDialogKey = "newsDialog";
    static constexpr const char* VersionKey = "Version";
};

class VotingMessageConstants
{
public:
    static constexpr const char* NoChallenges = "Have no challenges";
    static constexpr const char* LimitReached = "Limit reached";
};

// Log tags.
class LogTags
{
public:
    static constexpr const char* Hubrix = "📡 Hubrix";
    static constexpr const char* HttpApi = "📶 HTTP API";
    static constexpr const char* RemoteConfigFirebaseService = "🎇 RemoteConfigFirebaseService";
};

// Log tags of the sign-in flows.
class SignInTags
{
public:
    static constexpr const char* GoogleSignIn = "👤 GoogleSignIn";
    static constexpr const char* LoginClick = "👤 LoginClick";
};

} // namespace Drapo::ApplicationLayer
