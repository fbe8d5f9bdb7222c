#pragma once
// The ad-mediation service: consent, start-up, and ads loaded and shown by ad unit and placement.
// Every event arrives on the main thread, inside Services::Poll.
#include <functional>
#include <map>
#include <string>

namespace Engine {

enum class AdFormat { Rewarded, Interstitial, Banner, AppOpen };
inline constexpr int kAdFormatCount = 4;

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

enum class BannerPosition {
    TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft, BottomCenter, BottomRight,
};

struct AdSdkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    std::string countryCode;
};

struct AdInfo {
    std::string adUnitId;
    std::string placement;
    std::string networkName;
    double revenue = 0.0;  // of this impression, in US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct BannerColor {
    float r = 0, g = 0, b = 0, a = 0;
};

struct BannerOptions {
    float width = 0;  // 0: the full width
    std::map<std::string, std::string> extraParameters;
    BannerColor background;
};

// Events of one ad format; unset ones are skipped.
struct AdEvents {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const AdError&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> revenuePaid;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived;  // rewarded ads
    std::function<void(const AdInfo&)> expanded;                         // banners
    std::function<void(const AdInfo&)> collapsed;                        // banners
};

class IAdvertisements {
public:
    virtual ~IAdvertisements() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    // Shows the consent-management flow for an existing user; done gets an empty text, or the error.
    virtual void ShowConsentFlow(std::function<void(const std::string& error)> done) = 0;

    // Starts the service; onInitialized reports the configuration (consent dialog state).
    virtual void Initialize(std::function<void(const AdSdkConfiguration&)> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    // Replaces the event handlers of a format.
    virtual void SetEvents(AdFormat format, AdEvents events) = 0;
    // Rewarded, interstitial and app-open ads; a banner loads when it is created.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position, const BannerOptions& options) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

const char* ToString(AdFormat format);
const char* ToString(ConsentDialogState state);

}  // namespace Engine
