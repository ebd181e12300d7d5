#pragma once

#include "game/GameTest.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/ui/popups/Popup.h"
#include "tools/drive/Driver.h"

namespace Kel {

/// Plays one screen by real taps, without the game around it.
class CharacterScreenTest : public GameTest {
protected:
    /// Runs a command of the driver, and gives what it opened time to settle.
    void Do(std::string_view _command)
    {
        const Json answer = m_driver.Execute(_command);
        EXPECT_TRUE(answer["ok"].AsBool()) << _command << ": " << answer["error"].AsText();
        m_driver.Run(SETTLE_SECONDS);
    }

    void Run(float _seconds) { m_driver.Run(_seconds); }

    template <class T, class... Args>
    void Open(Args... _arguments)
    {
        Popup::Make<T>().Show(_arguments...);
        m_driver.Run(SETTLE_SECONDS);
    }

    static void Give(eItemType _type, const BigInteger& _amount) { Item::Set("", _type, _amount); }

    static void ReachLv(int _lv)
    {
        User::SetLv(_lv);
        User::CheckContentsByLv(false);
    }

private:
    static constexpr float SETTLE_SECONDS = 0.4f;

    Driver m_driver{{.isBlank = true}};
};

} // namespace Kel
