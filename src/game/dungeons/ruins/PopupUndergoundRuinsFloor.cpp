/*
 * Shows a row for each ladder, the day's progress towards the bonus summon, and the state of that
 * summon. A row's click travels as an int to ClickItem, which checks the weapon before opening the
 * ladder's floors. The summon button leads to the bonus popup, which calls RefreshRewardButton
 * back after a claim.
 */
#include "game/dungeons/ruins/PopupUndergoundRuinsFloor.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/ruins/PopupUndergoundRuinsBonusSummon.h"
#include "game/dungeons/ruins/PopupUndergoundRuinsFloorDetail.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/guide/Guide.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

namespace {

constexpr eDungeonType TYPE = eDungeonType::undergound_ruins;
constexpr int TEXT_DROPS = 5077;
constexpr int TEXT_PLAY_MORE = 5099;

class ScrollItemUndergoundRuinsFloor : public UIScrollItem {
public:
    void Set(eEquipType _equipType, Callback<void(int)> _onClick)
    {
        // The type is kept as an int because the click callback takes one; ClickItem casts it
        // back.
        ID = ToInt(_equipType);
        m_onClick = std::move(_onClick);
        m_TextName->Set(DungeonRuins::GetName(_equipType));
        m_TextDrops->Set(Localize::Get(TEXT_DROPS, Equip::GetTypeName(_equipType)));
        m_TextDrops->SetTextColor(Global::GetEquipSelectColor(_equipType));
        for (Image* icon : {m_ImageIcon.Get(), m_ImageMark.Get()})
            icon->SetSprite(SpriteTable::GetWhiteEquipType(_equipType));
        // The same condition as in CheckWeapon, which can't be called here because it would show a
        // toast for each ladder that doesn't match.
        m_Button->SetStyle(!IsWeapon(_equipType) || _equipType == User::GetWeaponType(true) ? "danger" : "disabled");
    }

private:
    void OnLoad(const Element&) override
    {
        // Reads m_onClick and ID at the moment of the click, so Set can fill the row after the
        // button is hooked up.
        OnClick("Enter", {this, [this] { m_onClick(ID); }});
    }

    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextDrops{this, "Detail"};
    Child<Image> m_ImageIcon{this, "Emblem"};
    /// A faint one behind the words.
    Child<Image> m_ImageMark{this, "Mark"};
    Child<Button> m_Button{this, "Enter"};
    Callback<void(int)> m_onClick;
};

} // namespace

KEL_COMPONENT(ScrollItemUndergoundRuinsFloor)
KEL_COMPONENT(PopupUndergoundRuinsFloor)

void PopupUndergoundRuinsFloor::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Summon", &PopupUndergoundRuinsFloor::ClickSummon);
}

void PopupUndergoundRuinsFloor::Show(Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    const int plays = Dungeon::GetDailyPlayCnt(TYPE);
    const int need = Dungeon::GetBook(TYPE).need_play_cnt_for_reward;
    // The cast keeps the fraction: 2 plays of 3 fill about 0.67, where integer division would give
    // 0.
    m_UIGauge->SetFill(static_cast<float>(plays) / need);
    m_UIGauge->SetText(Format("{0}/{1}", plays, need));

    const auto fill = [this](ScrollItemUndergoundRuinsFloor& _row) {
        _row.Set(Offset(eEquipType::scythe, _row.IDX), {this, &PopupUndergoundRuinsFloor::ClickItem});
    };
    // The value of acc serves as the row count. Types count from scythe at 1, so rows 0 to acc - 1
    // cover scythe to acc; a type added after acc would get no row.
    m_UIVScrollFixed->Set<ScrollItemUndergoundRuinsFloor>(ToInt(eEquipType::acc), {this, fill});
    RefreshRewardButton();
}

void PopupUndergoundRuinsFloor::OnShow()
{
    if (Guide::GetCurrMissionType() == eMissionType::equip_summon_undergound_ruins)
        GameTouchMgr::Instance().ShowGuideNoti(m_ButtonSummon);
}

// Before enough plays the summon button stays active without the ready mark, so that a click can
// still explain what is lacking. A claim swaps the button for the claimed mark.
void PopupUndergoundRuinsFloor::RefreshRewardButton()
{
    const bool isClaimed = User::Instance().is_underground_ruins_daily_rewarded;
    m_ButtonSummon->SetActive(!isClaimed);
    m_claimedObj->SetActive(isClaimed);
    m_readyObj->SetActive(DungeonRuins::IsReadyToReward());
}

void PopupUndergoundRuinsFloor::ClickItem(int _equipType)
{
    const auto type = static_cast<eEquipType>(_equipType);
    // CheckWeapon tells the player about a refusal itself. The callback hides this list once a
    // floor has started.
    if (DungeonRuins::CheckWeapon(type))
        Popup::Make<PopupUndergoundRuinsFloorDetail>().Show(type, {this, [this] { Hide(); }});
}

// Opens the choice when the summon is ready and shows a toast when plays are lacking. After a
// claim it does nothing.
void PopupUndergoundRuinsFloor::ClickSummon()
{
    if (DungeonRuins::IsReadyToReward())
        Popup::Make<PopupUndergoundRuinsBonusSummon>().Show({this, &PopupUndergoundRuinsFloor::RefreshRewardButton},
                                                            nullptr);
    else if (!User::Instance().is_underground_ruins_daily_rewarded)
        Toast::Instance().Show(Localize::Get(TEXT_PLAY_MORE));
}

} // namespace Kel
