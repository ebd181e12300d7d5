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

    /// Steps once, and gives the processor time in milliseconds.
    double MeasureStep();
    /// Builds the draw list of the present frame, as the window does before it hands it over.
    double MeasureDrawList(int* _drawCalls = nullptr);

private:
    static Driver::Options MakeOptions(int _minutes, uint64_t _seed, const std::string& _home);

    Driver m_driver;
    Hand m_hand{m_driver};
};

/// The resident memory of this process, in megabytes.
double ReadResidentMegabytes();

} // namespace Kel
