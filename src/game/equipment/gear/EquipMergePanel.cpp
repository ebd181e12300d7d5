/*
 * Lets the player choose a number of merges, previews the outcome and carries it out. Refresh puts
 * the item on the card, and the buttons take the id from there, so it must run before they are
 * used. Changing the count and merging both end in Refresh, which keeps the count within what the
 * copies allow.
 */
#include "game/equipment/gear/EquipMergePanel.h"

#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/gear/MergeRun.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(EquipMergePanel)

namespace {

constexpr int TEXT_TOO_FEW_COPIES = 3019;
constexpr int TEXT_CHOOSE_COUNT = 3037;

} // namespace

void EquipMergePanel::OnLoad(const Element&)
{
    OnClick("Fewer", {this, [this] { ClickAdd(-1); }});
    OnClick("More", {this, [this] { ClickAdd(1); }});
    OnClick("Merge", &EquipMergePanel::ClickMerge);
}

void EquipMergePanel::OnEnable()
{
    m_AnimParticleMerge->Stop();
}

void EquipMergePanel::Refresh(int _id, bool _reset)
{
    const int64_t most = Equip::GetEnableMergeCount(_id);
    // With 17 copies at 5 a merge the most is 3: a count of 4 falls back to 3, and -1 rises to 0.
    m_mergeCount = _reset ? most : std::max<int64_t>(std::min(m_mergeCount, most), 0);

    m_EquipCard->Set(_id);
    m_TextNameCurr->Set(Equip::GetRankAndName(_id));
    m_TextCountCurr->Set(Format("{0}(<color=#C52F2EFF>-{1}</color>)", Equip::GetCount(_id),
                                Equip::GetBook(_id).merge_cnt * m_mergeCount));
    m_TextMergeCount->Set(std::to_string(m_mergeCount));
    RefreshResult(_id);
}

void EquipMergePanel::RefreshResult(int _id)
{
    const bool givesRunes = Equip::IsLast(_id);
    m_EquipCardNext->SetActive(!givesRunes);
    m_rune->SetActive(givesRunes);
    m_RuneDescInfo->SetActive(givesRunes);
    if (givesRunes) {
        m_TextNameNext->Set(Item::GetName(eItemType::rune));
        m_TextCountNext->Set(Format("<color=#56F64AFF>+{0}</color>", m_mergeCount));
        // The end of the chain has no next item, so the lookups of _id + 1 below must not be
        // reached.
        return;
    }
    m_EquipCardNext->Set(_id + 1);
    m_TextNameNext->Set(Equip::GetRankAndName(_id + 1));
    m_TextCountNext->Set(Format("{0}(<color=#56F64AFF>+{1}</color>)", Equip::GetCount(_id + 1), m_mergeCount));
}

void EquipMergePanel::ClickAdd(int _direction)
{
    // May step out of range for a moment; Refresh brings it back.
    m_mergeCount += _direction;
    Refresh(m_EquipCard->ID, false);
}

void EquipMergePanel::ClickMerge()
{
    const int id = m_EquipCard->ID;
    const int64_t most = Equip::GetEnableMergeCount(id);
    // Asks again, as the copies may have changed since the last Refresh. This comes before the
    // test for 0, so a player who cannot merge at all is told about the copies.
    if (most < 1 || most < m_mergeCount) {
        Toast::Instance().Show(Localize::Get(TEXT_TOO_FEW_COPIES));
        return;
    }
    if (m_mergeCount <= 0) {
        Toast::Instance().Show(Localize::Get(TEXT_CHOOSE_COUNT));
        return;
    }

    MergeRun run(static_cast<eMergeType>(Equip::GetEquipType(id)));
    run.Merge(id, m_mergeCount);
    run.Finish();

    // Keeps the chosen count but cuts it to what is left: after 2 merges at 5 from 17 copies, 7
    // remain and the count becomes 1.
    Refresh(id, false);
    // At the end of the chain id + 1 is no item of it, so the receiver has to cope with an id that
    // has no row.
    OnMerge(id, id + 1);
    Util::PlayLimitAnimParticle(*m_AnimParticleMerge);
    Util::PlayLimitSFX("SFX_UI_012");
}

} // namespace Kel
