/*
 * Registers options on a CLI11 program and binds each to the variable it fills, either a member
 * here or a field of the one Settings object. Nothing is read until the program parses its
 * arguments, so the members hold useful values only after that.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "game/core/Settings.h"

#include <optional>

#include <CLI/CLI.hpp>

namespace Kel {

/// The options that the game and its driver share. Those that are settings go straight there.
struct CommonOptions {
    std::string home;
    std::vector<int> size;

    // The program keeps references to home and size, so this object must stay in place until
    // parsing is over.
    explicit CommonOptions(CLI::App& _program)
    {
        Settings& settings = Settings::Get();
        _program.set_version_flag("--version", std::string(Settings::VERSION));
        _program.add_option("--home", home, "The folder for saves (default: $XDG_DATA_HOME/kel)")->type_name("DIR");
        _program.add_option("--server", settings.serverUrl, "Play on a kel-server (default: alone, with no network)")
            ->type_name("URL");
        // The x splits the value, so 720x1600 becomes {720, 1600}. Both numbers must lie within
        // 200 to 8000, and one number alone is refused.
        _program.add_option("--size", size, "The size in pixels, such as 720x1600")
            ->delimiter('x')
            ->expected(2)
            ->check(CLI::Range(200, 8000))
            ->type_name("WxH");
        _program.add_flag("--developer", settings.isDeveloper, "Show the cheat screen and the error overlay");

        // The environment variable counts only where the option is absent from the command line.
        // With neither, the setting keeps the value it had.
        const auto addSetting = [&](const char* _name, std::string& _value, const char* _variable, const char* _help) {
            _program.add_option(_name, _value, _help)->envname(_variable)->group("For publishers");
        };
        addSetting("--store-url", settings.marketUrl, "KEL_STORE_URL", "Where a newer version is to be had");
        addSetting("--terms-url", settings.termsUrl, "KEL_TERMS_URL", "The terms of service");
        addSetting("--privacy-url", settings.privacyUrl, "KEL_PRIVACY_URL", "The privacy policy");
        addSetting("--support-mail", settings.supportMail, "KEL_SUPPORT_MAIL", "The address for support");
        addSetting("--sheets-url", settings.spreadsheetHost, "KEL_SHEETS_URL",
                   "Where the spreadsheet tool fetches from");
        addSetting("--app-id", settings.clientAppId, "KEL_APP_ID", "The application id that the server expects");
        addSetting("--app-key", settings.signatureKey, "KEL_APP_KEY", "The key that goes with it");
        addSetting("--ads-key", settings.adsKey, "KEL_ADS_KEY", "The key for the ad network");
        addSetting("--ad-unit", settings.adUnitId, "KEL_AD_UNIT", "The ad unit of the rewarded videos");
    }

    std::optional<Vec2> GetSize() const
    {
        // An empty list means that --size was not given; otherwise expected(2) has made sure that
        // both elements exist.
        return size.empty() ? std::nullopt
                            : std::optional(Vec2{static_cast<float>(size[0]), static_cast<float>(size[1])});
    }
};

} // namespace Kel
