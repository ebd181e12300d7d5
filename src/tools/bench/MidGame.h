#pragma once

#include "tools/drive/Driver.h"
#include "tools/drive/autoplay/Hand.h"

#include <array>

namespace Kel {

/// The real game under the driver some hours into play, on the main screen, for measuring.
class MidGame {
public:
    static constexpr std::array MENUS{Hand::eMenu::character, Hand::eMenu::skill,     Hand::eMenu::equip,
                                      Hand::eMenu::crew,      Hand::eMenu::adventure, Hand::eMenu::shop};
    static constexpr std::array MENU_NAMES{"character", "skill", "equip", "crew", "adventure", "shop"};

    /// Plays that long from a new account, in a temporary home or in that one. Its calendar ends at the present, so
    /// that the game in a window can go on from the saves.
    MidGame(int _minutes, uint64_t _seed, const std::string& _home = {});

    Driver& GetDriver() { return m_driver; }
    Hand& GetHand() { return m_hand; }

    /// Steps once, and gives the processor time of the game's step in milliseconds.
    double MeasureStep();
    /// Builds the draw list of the present frame, as the window does before it hands it over.
    double MeasureDrawList(int* _drawCalls = nullptr);

private:
    static Driver::Options MakeOptions(int _minutes, uint64_t _seed, const std::string& _home);

    Driver m_driver;
    Hand m_hand{m_driver};
};

/// A temporary home some minutes into play, where the game in a window goes on as a returning player.
class PlayedHome {
public:
    /// With every menu opened a few seconds in turn at the end, when asked.
    PlayedHome(int _minutes, uint64_t _seed, bool _opensMenus = false);
    PlayedHome(const PlayedHome&) = delete;
    ~PlayedHome();

    const std::string& Path() const { return m_path; }
    /// The peak resident memory of the driver that played it.
    double DriverMegabytes() const { return m_driverMegabytes; }

private:
    std::string m_path;
    double m_driverMegabytes = 0;
};

/// The resident memory of this process, in megabytes.
double ReadResidentMegabytes();

} // namespace Kel
