/*
 * Lets the player choose how many merges to make of one class and carries them out, each turning
 * MERGE_OFFSET_COUNT copies into one copy of the next id. The panel stores the chosen count, but
 * knows the class only by the ID of the source card, so Refresh has to run before the click
 * handlers. A changed count or a finished merge goes back through Refresh, which brings the count
 * into range.
 */
#include "game/character/classes/PlayerClassDetailMergePanel.h"

#include "engine/records/Format.h"
#include "game/character/CharacterScreens.h"
#include "game/character/classes/PlayerClass.h"
#include "game/core/Util.h"
#include "game/missions/Mission.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(PlayerClassDetailMergePanel)

namespace {

constexpr int TEXT_CANNOT_MERGE = 3019;

} // namespace

void PlayerClassDetailMergePanel::OnLoad(const Element&)
{
    OnClick("Fewer", {this, [this] { ClickAdd(-1); }});
    OnClick("More", {this, [this] { ClickAdd(1); }});
    OnClick("Merge", &PlayerClassDetailMergePanel::ClickMerge);
}

void PlayerClassDetailMergePanel::Refresh(int _id, bool _reset)
{
    const int64_t possible = PlayerClass::GetEnableMergeCount(_id);
    // ClickAdd may have moved the count to -1 or past the limit: with 4 merges possible, 5 becomes
    // 4 and -1 becomes 0.
    m_mergeCount = _reset ? possible : std::max<int64_t>(std::min(m_mergeCount, possible), 0);
    m_TextMergeCount->Set(std::to_string(m_mergeCount));

    m_TextName->Set(PlayerClass::GetFullName(_id));
    m_PlayerClassCard->Set(_id, PlayerClass::GetLv(_id));
    m_TextCount->Set(Format("{0}(<color=#C52F2EFF>-{1}</color>)", PlayerClass::GetCount(_id),
                            m_mergeCount * PlayerClass::MERGE_OFFSET_COUNT));

    const int nextId = _id + 1;
    const bool hasNext = nextId <= PlayerClass::MAX_BOOK_CNT();
    m_GroupNext->SetActive(hasNext);
    // The last class has no successor to look up.
    if (!hasNext)
        return;
    m_TextNameNext->Set(PlayerClass::GetFullName(nextId));
    m_PlayerClassCardNext->Set(nextId, PlayerClass::GetLv(nextId));
    m_TextCountNext->Set(Format("{0}(<color=#56F64AFF>+{1}</color>)", PlayerClass::GetCount(nextId), m_mergeCount));
}

void PlayerClassDetailMergePanel::ClickAdd(int _dir)
{
    m_mergeCount += _dir;
    Refresh(m_PlayerClassCard->ID, false);
}

void PlayerClassDetailMergePanel::ClickMerge()
{
    const int id = m_PlayerClassCard->ID;
    const int64_t cnt = m_mergeCount;
    // With a count of 0 nothing is merged, saved or reported.
    if (cnt <= 0)
        return;
    if (!PlayerClass::Merge(id, cnt)) {
        ToastText(TEXT_CANNOT_MERGE);
        return;
    }

    PlayerClass::Save(true);
    Mission::AddProgress(eMissionType::player_class_merge, cnt);
    Mission::Save(true);
    constexpr eItemType KIND = eItemType::player_class;
    GameReportMgr::ItemChangeInfos(KIND, ItemData(KIND, id, cnt * PlayerClass::MERGE_OFFSET_COUNT),
                                   ItemData(KIND, id + 1, cnt), eItemChangeType::make);

    // Without a reset the chosen count survives as far as it can: after 3 merges it stays 3 if 4
    // more are possible, and falls to 0 if none are.
    Refresh(id, false);
    OnMerge();
    Util::PlayLimitSFX(SFX_LEVEL_UP);
    Util::PlayLimitAnimParticle(*m_AnimParticleMerge);
}

} // namespace Kel
