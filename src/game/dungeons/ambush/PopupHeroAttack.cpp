/*
 * Shows an area's stages as a list, with the details of the selected one beside it. Show fills the
 * list and picks a stage through ClickItem, the same path a click on a row takes. Rows, play
 * buttons and the hero's disguise all follow GetStatus, which compares a stage with the best
 * cleared id.
 */
#include "game/dungeons/ambush/PopupHeroAttack.h"

#include "game/core/Localize.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/mines/HeroSlave.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

namespace {

constexpr int TEXT_CLEARED_CNT = 5007;
// The text for a weapon type is this id plus the type's number.
constexpr int TEXT_FAVOURED_BASE = 5011;
constexpr int TEXT_NAMELESS = 5023;
constexpr Color SILHOUETTE = Color::FromHex(0x0c0618);

int GetClearId()
{
    return Dungeon::GetClearId(eDungeonType::hero_attack, 1);
}

/// 0 locked, 1 playable, 2 cleared.
int GetStatus(int _id)
{
    // With stage 4 as the best result, stage 4 gives 2, stage 5 gives 1, and stage 6 and beyond
    // give 0.
    return std::clamp(GetClearId() - _id + 2, 0, 2);
}

// One stage in the list. Set may run again on the same row, as a refresh of the list does.
class ScrollItemHeroAttack : public UIScrollItem {
public:
    void Set(int _id, bool _isSelected, Callback<void(int)> _onClick)
    {
        ID = _id;
        m_onClick = std::move(_onClick);
        m_TextOrder->Set(std::to_string(IDX + 1));
        ShowOnly(m_looks, GetStatus(_id));
        m_captureObj->SetActive(!DungeonHeroAttack::GetBook(_id).reward_slave.empty());
        m_lightObj->SetActive(_isSelected);
    }

private:
    void OnLoad(const Element&) override
    {
        // Reads ID at the moment of the click, so a refilled row reports its current stage.
        OnClick(".", {this, [this] { m_onClick(ID); }});
    }

    Child<Text> m_TextOrder{this, "Order"};
    Children<Node> m_looks{this, "Look"};
    Child<Node> m_captureObj{this, "Capture"};
    Child<Node> m_lightObj{this, "Selected"};
    Callback<void(int)> m_onClick;
};

} // namespace

KEL_COMPONENT(ScrollItemHeroAttack)
KEL_COMPONENT(PopupHeroAttack)

void PopupHeroAttack::Show(int _area)
{
    constexpr int STAGES = DungeonHeroAttack::AREA_OFFSET_COUNT;
    Popup::Show(true, nullptr);
    const int start = DungeonHeroAttack::GetStartStageInArea(_area);
    // In area 2, which starts at 11, a best result of 14 gives 4. The clamp covers areas not yet
    // reached and those already passed.
    const int cleared = std::clamp(GetClearId() - start + 1, 0, STAGES);
    m_TextTitle->Set(DungeonHeroAttack::GetAreaName(_area));
    m_SpriteAreas->Show(_area - 1);
    m_TextListTitle->Set(Localize::Get(TEXT_CLEARED_CNT, cleared));
    m_Cost->Set(eDungeonType::hero_attack);

    // Takes start by value, as the list calls this again after Show has returned.
    const auto fill = [this, start](ScrollItemHeroAttack& _row) {
        _row.Set(start + _row.IDX, start + _row.IDX == m_selectId, {this, &PopupHeroAttack::ClickItem});
    };
    m_UIVScrollFixed->Set<ScrollItemHeroAttack>(STAGES, {this, fill});
    // Four cleared in area 2 selects 15. With all ten cleared, the bound keeps the selection on 20
    // instead of the next area's first stage.
    ClickItem(start + std::min(cleared, STAGES - 1));
}

void PopupHeroAttack::ClickItem(int _id)
{
    if (std::exchange(m_selectId, _id) == _id)
        return;
    const DungeonHeroAttack::Book& book = DungeonHeroAttack::GetBook(_id);
    // Needs the new m_selectId in place, since the rows compare themselves with it to light up.
    m_UIVScrollFixed->RefreshItems();
    m_TextStageName->Set(DungeonHeroAttack::GetName(_id));
    m_Weapon->Set(SpriteTable::GetGachaEquipType(book.weapon_type),
                  Localize::Get(TEXT_FAVOURED_BASE + ToInt(book.weapon_type), book.weapon_inc_dmg));
    m_Dia->Set(eItemType::dia, book.reward_dia);
    m_Ruby->Set(eItemType::ruby, book.reward_opal);
    m_successObj->SetActive(_id <= GetClearId());
    ShowOnly(m_buttonStatus, GetStatus(_id));
    // CheckBook demands exactly one figure per stage, so the first is the hero.
    RefreshHero(book.monster_type.at(0), GetStatus(_id) > 0);
}

void PopupHeroAttack::RefreshHero(const std::string& _figure, bool _isKnown)
{
    m_Hero->SetRig(_figure);
    m_Hero->SetColor(_isKnown ? Color{} : SILHOUETTE);
    // The backslash keeps the last two question marks and the dash from forming a trigraph, which
    // older C++ standards turn into a tilde.
    m_TextHeroName->Set(_isKnown ? Localize::Get(TEXT_NAMELESS) : "-??\?-");
    m_TextHeroDesc->Set("????");
    // The placeholders set above stay for a locked stage or a figure that has no hero row.
    if (!_isKnown || !HeroSlave::IsExist(_figure))
        return;
    const HeroSlave::Book& hero = HeroSlave::GetBook(_figure);
    m_TextHeroName->Set(Format("-{0}-", Localize::Get(hero.name_id)));
    m_TextHeroDesc->SetTextId(hero.desc_id);
}

void PopupHeroAttack::ClickNext()
{
    // The popup stays open if the battle is refused.
    if (DungeonHeroAttack::GameStart(m_selectId))
        Hide();
}

} // namespace Kel
