#pragma once

#include <string>

namespace Kel {

/// What a build or its operator decides. The command line fills it in before the game starts.
struct Settings {
    /// Part of the salt of every device save.
    static constexpr std::string_view APPLICATION_ID = "org.kel.game";
    static constexpr std::string_view VERSION = KEL_VERSION;

    /// The backend's address; empty for the one inside the game.
    std::string serverUrl;
    /// Shows the cheat screen and the error overlay.
    bool isDeveloper = false;
    /// The clock is stepped, as under the driver, so the backend must answer before the next frame.
    bool isStepped = false;

    // A button whose address is empty does nothing.
    std::string marketUrl;
    std::string termsUrl;
    std::string privacyUrl;
    std::string supportMail;
    /// What the image keys of notices are appended to.
    std::string imageHost;
    /// Where the spreadsheet tool fetches from.
    std::string spreadsheetHost;

    /// What the backend knows this game by. Never logged.
    std::string clientAppId;
    std::string signatureKey;
    /// What the ad network knows it by. Never logged.
    std::string adsKey;
    std::string adUnitId;

    static Settings& Get()
    {
        static Settings settings;
        return settings;
    }
};

} // namespace Kel
