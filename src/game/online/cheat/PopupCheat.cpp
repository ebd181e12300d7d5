/*
 * Runs a three-tab popup whose tab index picks an Init method to label the inputs and, on
 * ClickNext, the matching Apply method to read them back. The inputs hold big integers, so levels,
 * stages and equipment amounts are clamped before they are narrowed. Positions in lists and
 * dropdowns stand for enum values, so the order in which Init fills them must match how Apply
 * decodes them.
 */
#include "game/online/cheat/PopupCheat.h"

#include "game/battle/tables/Stage.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/skills/Skill.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

KEL_COMPONENT(PopupCheat)

namespace {

constexpr int GOODS_CNT = 16;

/// The kinds up to dragon dust, then runes.
eItemType GoodsTypeOf(int _idx)
{
    // The index is compared with dragon_dust's own value: below it, the kind lies that many steps
    // after ancient_coin, and from it on the kind is rune.
    return _idx < ToInt(eItemType::dragon_dust) ? Offset(eItemType::ancient_coin, _idx) : eItemType::rune;
}

int ClampTo(const BigInteger& _value, int _max)
{
    // Clamping comes before the conversion, so a number too big for an int turns into _max instead
    // of overflowing. With _max at 100, 250 gives 100 and -5 gives 0.
    return std::clamp<BigInteger>(_value, 0, _max).ToInt();
}

} // namespace

void PopupCheat::CheckShow()
{
    if (Settings::Get().isDeveloper)
        Make<PopupCheat>().Show();
}

void PopupCheat::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("DungeonReset", &PopupCheat::ClickDungeonReset);
}

void PopupCheat::Show()
{
    Popup::Show(false, nullptr);
    m_UIButtonTab->Set(0, {this, &PopupCheat::InitScroll});
}

void PopupCheat::InitScroll(int _idx)
{
    // The values of eTabType are tab positions, so player, goods and equip must stand in the order
    // of the tabs.
    switch (static_cast<eTabType>(_idx)) {
    case eTabType::player:
        return InitPlayer();
    case eTabType::goods:
        return InitGoods();
    case eTabType::equip:
        return InitEquip();
    }
}

void PopupCheat::ClickNext()
{
    switch (static_cast<eTabType>(m_UIButtonTab->IDX)) {
    case eTabType::player:
        return ApplyPlayer();
    case eTabType::goods:
        return ApplyGoods();
    case eTabType::equip:
        return ApplyEquip();
    }
}

void PopupCheat::InitPlayer()
{
    m_ScrollItemCheatPlayers[0]->Set("플레이어 레벨");
    m_ScrollItemCheatPlayers[1]->Set("스테이지");
    m_ScrollItemCheatPlayers[2]->Set("스킬 레벨");
}

void PopupCheat::InitGoods()
{
    m_UIVScrollFixedGoods->Set<ScrollItemCheat>(
        GOODS_CNT, [](ScrollItemCheat& _row) { _row.Set(Item::GetName(GoodsTypeOf(_row.IDX))); });
}

void PopupCheat::InitEquip()
{
    std::vector<std::string> types;
    // Added in enum order from scythe, so that ApplyEquip can turn the chosen position back into a
    // type by offset.
    for (eEquipType type = eEquipType::scythe; type < eEquipType::max; type = Offset(type, 1))
        types.push_back(Equip::GetTypeName(type));
    std::vector<std::string> ranks;
    for (eRank rank = eRank::normal; rank < eRank::max; rank = Offset(rank, 1))
        ranks.push_back(Global::GetRankName(rank));

    m_Dropdowns[0]->SetOptions(types);
    m_Dropdowns[1]->SetOptions(ranks);
    m_Dropdowns[2]->SetOptions({"1", "2", "3", "4"});
    m_equipAmount->Set("수량");
}

void PopupCheat::ApplyPlayer()
{
    // A field left at 0 means no change, as does a negative or unreadable one, so each of the
    // three values can be applied without the others.
    if (const int lv = ClampTo(m_ScrollItemCheatPlayers[0]->GetValue(), User::GetMaxLv()); lv > 0) {
        User::SetLv(lv);
        PlayerGrowth::ResetStatValues();
        User::CheckContentsByLv(true);
    }
    if (const int stage = ClampTo(m_ScrollItemCheatPlayers[1]->GetValue(), Stage::MAX_BOOK_CNT()); stage > 0)
        User::SetBestStage(stage);
    if (const int skillLv = ClampTo(m_ScrollItemCheatPlayers[2]->GetValue(), INT32_MAX); skillLv > 0)
        for (const auto& [id, book] : Skill::GetBooks())
            Skill::SetLv(id, skillLv);
}

void PopupCheat::ApplyGoods()
{
    // The row's index gives its kind again, through the same mapping that named it. Amounts of 0
    // or less are skipped, so this tab cannot take goods away.
    for (const ScrollItemCheat* row : m_UIVScrollFixedGoods->GetItems<ScrollItemCheat>())
        if (const BigInteger amount = row->GetValue(); amount > 0)
            Item::Add("", GoodsTypeOf(row->IDX), amount);
}

void PopupCheat::ApplyEquip()
{
    // Dropdown positions count from 0, but rank and star are passed from 1: positions 0, 2 and 3
    // ask for a scythe of rank 3 with 4 stars.
    const int id = Equip::GetId(Offset(eEquipType::scythe, m_Dropdowns[0]->GetValue()), m_Dropdowns[1]->GetValue() + 1,
                                m_Dropdowns[2]->GetValue() + 1);
    if (id < 1)
        return Make<PopupOK>().Show("해당 조건에 맞는 장비가 존재하지 않습니다.");
    // Negative amounts pass through here, unlike on the goods tab. The clamp makes the value fit
    // 64 bits before ToLong.
    Equip::AddCount(id, std::clamp<BigInteger>(m_equipAmount->GetValue(), -INT64_MAX, INT64_MAX).ToLong());
}

void PopupCheat::ClickDungeonReset()
{
    Dungeon::ResetDaily();
}

} // namespace Kel
