#pragma once

#include "engine/EngineTest.h"
#include "engine/core/FirstUse.h"
#include "game/core/Localize.h"
#include "game/data/DataMgr.h"

namespace Kel {

/// A new player on an empty device, with the shipped content.
class GameTest : public EngineTest {
protected:
    GameTest()
    {
        FirstUse::ResetAll();
        Localize::IsStrict = true;
    }

    /// Gives a table the test's own rows, header first, so that rebalancing the game breaks no test.
    template <class T>
    void UseTable(std::string_view _csv)
    {
        m_tables[std::string(T::FILE_NAME)] = "\n" + std::string(_csv);
        ApplyTables();
        T::ClearBook();
    }

    /// Forgets all that was not saved to the device.
    void Restart()
    {
        Scene::Reset();
        FirstUse::ResetAll();
        ApplyTables();
    }

private:
    void ApplyTables() const
    {
        for (const auto& [name, text] : m_tables)
            DataMgr::ReplaceFile(name, text);
    }

    std::map<std::string, std::string> m_tables;
};

} // namespace Kel
