/*
 * Lists the stages of one area at a time and hands the chosen one to the caller. Show opens the
 * area of the player's present stage, the arrows change m_area, and Refresh rebuilds the heading,
 * the arrows and the rows from it. A row's move button goes through ClickMove to the popup's Move,
 * which closes the popup and then calls the action given to Show.
 */
#include "game/battle/map/PopupStageSelect.h"

#include "game/battle/map/PopupStageInfo.h"
#include "game/battle/tables/Stage.h"
#include "game/battle/view/BgMgr.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(ScrollItemStageSelect)
KEL_COMPONENT(PopupStageSelect)

namespace {

constexpr int TEXT_GOLD_MULTIPLE = 35;
/// The grade is added.
constexpr int TEXT_DROPS = 810;

} // namespace

void ScrollItemStageSelect::OnLoad(const Element&)
{
    OnClick("Move", &ScrollItemStageSelect::ClickMove);
    OnClick("Info", {this, [this] { Popup::Make<PopupStageInfo>().Show(ID); }});
}

void ScrollItemStageSelect::Set(int _stage, Callback<void(int)> _onMove)
{
    ID = _stage;
    m_onMove = std::move(_onMove);

    const Stage::Book& book = Stage::GetBook(_stage);
    const Equip::Book& drop = Equip::GetBook(book.drop_equip);
    // The bonus is named only where it differs from the stage before. With multiples of 2, 2 and 3
    // on successive stages, the third row shows it and the second stays blank.
    const bool raisesGold = book.clear_gold_multiple != Stage::GetBook(_stage - 1).clear_gold_multiple;
    m_TextName->Set(Stage::GetName(_stage));
    m_TextGoldInfo->Set(raisesGold ? Localize::Get(TEXT_GOLD_MULTIPLE, book.clear_gold_multiple) : "");
    // Each rank has its own text: rank 3 takes text 813, with the stars, the type of equipment and
    // the chance filled in.
    m_TextDropInfo->Set(Localize::Get(TEXT_DROPS + drop.rank, drop.star,
                                      Equip::GetTypeName(Equip::GetEquipType(drop.id)),
                                      Format("{0:0.###}", book.drop_equip_chance)));
    m_Locked->SetActive(!IsReached());
    m_Move->SetActive(IsReached());
    m_Here->SetActive(_stage == User::Instance().stage);
}

bool ScrollItemStageSelect::IsReached() const
{
    // The best stage is capped by the table. Were it 501 with 500 stages in the table, the rows up
    // to 500 would count as reached.
    return ID <= std::min(User::Instance().best_stage, Stage::MAX_BOOK_CNT());
}

void ScrollItemStageSelect::ClickMove()
{
    if (IsReached())
        m_onMove(ID);
}

void PopupStageSelect::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    // Arrow 0 goes back one area and the other goes forward, matching the order in which Refresh
    // shows and hides them.
    OnClickEach("Arrow", {this, [this](int _idx) { ClickChapterArrow(_idx == 0 ? -1 : 1); }});
}

void PopupStageSelect::Show(Callback<void(int)> _onMove)
{
    Popup::Show(true, nullptr);
    m_onMove = std::move(_onMove);
    m_area = Stage::GetArea(User::Instance().stage);
    Refresh();
    // Leaves one row above the present stage in view. In an area that starts at 21, stage 25
    // scrolls by 25 - 21 - 1 = 3 rows, which puts 24 at the top and 25 below it.
    m_UIVScroll->SetContentPos(m_UIVScroll->GetItemOffsetY() *
                               static_cast<float>(User::Instance().stage - Stage::GetStartStageInArea(m_area) - 1));
}

void PopupStageSelect::ClickBack()
{
    Util::PlaySFX("SFX_UI_001");
    Popup::ClickBack();
}

void PopupStageSelect::ClickChapterArrow(int _dir)
{
    // Held between the first and the last area, so a step past either end stays where it is.
    m_area = std::clamp(m_area + _dir, 1, Stage::GetMaxArea());
    // The position within the old area means nothing in the new one, so its list starts at the
    // top.
    m_UIVScroll->SetContentPos(0);
    Refresh();
}

void PopupStageSelect::Refresh()
{
    const int first = Stage::GetStartStageInArea(m_area);
    m_TextChapter->Set(Stage::GetAreaName(first));
    m_ImageChapter->SetSprite(Sprite::Find(BgMgr::GetPicture(Format("BG_battle_01_{0}", m_area))));
    m_GameObejctArrows[0]->SetActive(m_area > 1);
    m_GameObejctArrows[1]->SetActive(m_area < Stage::GetMaxArea());
    m_UIVScroll->Set<ScrollItemStageSelect>(Stage::AREA_OFFSET_COUNT,
                                            {this, [this, first](ScrollItemStageSelect& _row) {
                                                 // A row knows only its index in the list; adding the
                                                 // area's first stage turns that into the stage
                                                 // number.
                                                 _row.Set(first + _row.IDX, {this, &PopupStageSelect::Move});
                                             }});
}

void PopupStageSelect::Move(int _stage)
{
    // The popup closes before the action runs, which starts a new battle when the battle display
    // opened it.
    Hide();
    m_onMove(_stage);
}

} // namespace Kel
