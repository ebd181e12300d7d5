/*
 * Shows the mounted class above a list of all classes, and opens the popups for a single class,
 * for merging and for summoning. Each of those popups is given Refresh as a callback, so that
 * changes made there reach both the header and the list. The header falls back to placeholders
 * when no open class is mounted.
 */
#include "game/character/classes/PopupPlayerClass.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/character/CharacterScreens.h"
#include "game/character/classes/PopupPlayerClassDetail.h"
#include "game/character/classes/PopupPlayerClassGacha.h"
#include "game/character/classes/ScrollItemPlayerClass.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/Balance.h"
#include "game/equipment/gear/PopupMerge.h"
#include "game/missions/guide/Guide.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerClass)

namespace {

using Row = ScrollItemPlayerClass;

constexpr int TEXT_NONE = 509;

} // namespace

void PopupPlayerClass::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("MergeAll", &PopupPlayerClass::ClickMergeAll);
    OnClick("Summon", &PopupPlayerClass::ClickSummon);
}

void PopupPlayerClass::Show()
{
    Refresh();
    RefreshLockers(GetNode());
    Popup::Show(false, nullptr);
}

// If the current guide mission asks for a merge or a summon, points the player to the button that
// leads there; other missions add no hint.
void PopupPlayerClass::OnShow()
{
    const eMissionType mission = Guide::GetCurrMissionType();
    if (mission == eMissionType::player_class_merge)
        GameTouchMgr::Instance().ShowGuideNoti(m_buttonMergeAll);
    else if (mission == eMissionType::player_class_summon)
        GameTouchMgr::Instance().ShowGuideNoti(m_buttonSummon);
}

void PopupPlayerClass::Refresh()
{
    RefreshMount();
    m_UIVScroll->Set<Row>(PlayerClass::MAX_BOOK_CNT(),
                          {this, [this](Row& _row) {
                               // Rows count from 0 and class ids from 1, so the first row shows
                               // class 1.
                               _row.Set(_row.IDX + 1, {this, &PopupPlayerClass::ClickPlayerClass});
                           }});
}

void PopupPlayerClass::RefreshMount()
{
    const int id = PlayerClass::GetMountID();
    // A mount id that is not open counts as nothing mounted: the card is hidden, its book is not
    // read, and both stat lines show TEXT_NONE.
    const bool isMounted = PlayerClass::IsOpen(id);
    m_PlayerClassCard->SetActive(isMounted);
    if (isMounted) {
        const PlayerClass::Book& book = PlayerClass::GetBook(id);
        m_PlayerClassCard->Set(id, PlayerClass::GetLv(id));
        m_TextName->SetTextId(book.name_id);
        m_TextName->SetTextColor(Global::GetRankColor(static_cast<eRank>(book.rank)));
    } else {
        m_TextName->Set("???");
        // The colour is set here as well, since the rank colour of a class mounted earlier would
        // otherwise remain.
        m_TextName->SetTextColor("white");
    }
    m_TextMount->SetText(isMounted ? Row::DescribeAttack(PlayerClass::GetMountStatData(id)) : Localize::Get(TEXT_NONE));
    m_TextOwn->SetText(isMounted ? Row::DescribeAttack(PlayerClass::GetOwnStatData(id)) : Localize::Get(TEXT_NONE));
    m_TextMount->Refresh();
    m_TextOwn->Refresh();
}

void PopupPlayerClass::ClickPlayerClass(int _id)
{
    Popup::Make<PopupPlayerClassDetail>().Show(_id, {this, &PopupPlayerClass::Refresh});
}

void PopupPlayerClass::ClickMergeAll()
{
    Popup::Make<PopupMerge>().Show(eMergeType::player_class, {this, &PopupPlayerClass::Refresh});
}

void PopupPlayerClass::ClickSummon()
{
    // Below the level that Balance gives, RequireLv keeps the summon popup from opening.
    if (RequireLv(Balance::GetValue(eBalanceType::class_summon_open_lv)))
        Popup::Make<PopupPlayerClassGacha>().Show({this, &PopupPlayerClass::Refresh}, nullptr);
}

} // namespace Kel
