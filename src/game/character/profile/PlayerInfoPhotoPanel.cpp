/*
 * Lets the player look through portrait frames and portraits and put one on. A click on a row only
 * changes the selection and the preview; ClickMount writes it to PhotoFrame or User and saves.
 * Each page previews its own selection together with the other part as it is now in use, and
 * Refresh redraws only the page that is showing.
 */
#include "game/character/profile/PlayerInfoPhotoPanel.h"

#include "game/character/CharacterScreens.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/profile/ScrollItemPhoto.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(PlayerInfoPhotoPanel)

namespace {

constexpr int TEXT_NOT_UNLOCKED = 513;

/// With the progress, while there is some left to make.
std::string DescribeCondition(int _frameId)
{
    const PhotoFrame::Book& book = PhotoFrame::GetBook(_frameId);
    const std::string condition = Localize::Get(book.open_desc_id);
    // A condition below 2 has no steps worth counting, and an open frame has none left. With 3 of
    // 10 made, the text ends in (3/10).
    if (book.open_condition_val < 2 || PhotoFrame::IsOpen(_frameId))
        return condition;
    return Format("{0} (<color=#ffffffff>{1}</color>/{2})", condition, PhotoFrame::GetOpenConditionProgress(_frameId),
                  book.open_condition_val);
}

} // namespace

void PlayerInfoPhotoPanel::OnLoad(const Element&)
{
    // The index of the button is ignored, because ClickMount works out from the page what to put
    // on.
    OnClickEach("Use", {this, [this](int) { ClickMount(); }});
}

void PlayerInfoPhotoPanel::OnCreate()
{
    // The selections start from what is in use, and are set before the lists because the row
    // fillers compare against them.
    m_photoFrameSelectID = PhotoFrame::GetUsedID();
    m_profileSelectID = User::GetPortrait();

    const auto fillFrame = [this](ScrollItemPhoto& _row) {
        // Rows count from 0 and ids from 1, so row 4 stands for frame 5.
        _row.Set(_row.IDX + 1, _row.IDX + 1 == m_photoFrameSelectID, {this, &PlayerInfoPhotoPanel::ClickPhotoFrame});
    };
    const auto fillPortrait = [this](ScrollItemPhoto& _row) {
        _row.Set(_row.IDX + 1, _row.IDX + 1 == m_profileSelectID, {this, &PlayerInfoPhotoPanel::ClickProfile});
    };
    m_frames->Set<ScrollItemPhoto>(PhotoFrame::MAX_BOOK_CNT(), {this, fillFrame});
    m_portraits->Set<ScrollItemPhoto>(Costume::MAX_BOOK_CNT(), {this, fillPortrait});
    // Set last, since its handler runs Refresh, which needs the selections and both lists.
    m_UIButtonTab->Set(0, {this, [this](int) { Refresh(); }});
}

void PlayerInfoPhotoPanel::ClickPhotoFrame(int _id)
{
    m_photoFrameSelectID = _id;
    Refresh();
}

void PlayerInfoPhotoPanel::ClickProfile(int _id)
{
    m_profileSelectID = _id;
    Refresh();
}

void PlayerInfoPhotoPanel::ClickMount()
{
    // Both branches test the page, because a locked frame also falls through to the second one and
    // must not put on a portrait from the other page. Whatever is still locked ends in the toast,
    // with nothing saved.
    if (IsFramePage() && PhotoFrame::IsOpen(m_photoFrameSelectID)) {
        PhotoFrame::SetUsedID(m_photoFrameSelectID);
        PhotoFrame::Save(true);
    } else if (!IsFramePage() && User::IsOpenPortrait(m_profileSelectID)) {
        User::SetPortrait(m_profileSelectID);
        User::Save(true);
    } else {
        ToastText(TEXT_NOT_UNLOCKED);
        return;
    }
    Refresh();
    Util::PlayLimitSFX(SFX_EQUIP);
}

void PlayerInfoPhotoPanel::Refresh()
{
    // The frame details belong to the frame page alone, so they are switched before either page is
    // drawn.
    m_frameDetails->SetActive(IsFramePage());
    if (IsFramePage())
        RefreshPhotoFrame();
    else
        RefreshProfile();
}

void PlayerInfoPhotoPanel::RefreshPhotoFrame()
{
    const int id = m_photoFrameSelectID;
    m_frames->RefreshItems();
    m_PortraitCard->Set(User::GetPortrait(), id);
    m_TextName->SetTextId(PhotoFrame::GetBook(id).name_id);
    m_TextPhotoFrameOwnDesc->SetText(PhotoFrame::GetOwnDesc(id));
    m_TextPhotoFrameOwnDesc->Refresh();
    m_TextPhotoFrameOpenDesc->SetText(DescribeCondition(id));
    m_TextPhotoFrameOpenDesc->Refresh();
    // Compares the selection with the frame in use, so the button changes as the player moves
    // between rows.
    RefreshMountButton(PhotoFrame::IsOpen(id), PhotoFrame::GetUsedID() == id);
}

void PlayerInfoPhotoPanel::RefreshProfile()
{
    // A saved portrait beyond the costumes is shown as the last one.
    const int id = std::min(m_profileSelectID, Costume::MAX_BOOK_CNT());
    m_portraits->RefreshItems();
    m_PortraitCard->Set(id, PhotoFrame::GetUsedID());
    m_TextName->Set(Format("-{0}-", User::GetPortraitName(id)));
    RefreshMountButton(User::IsOpenPortrait(id), User::GetPortrait() == id);
}

void PlayerInfoPhotoPanel::RefreshMountButton(bool _isOpen, bool _isUsed)
{
    // This counts only for something open; otherwise the locked status wins. The enum value is the
    // index of the node to show, so eMountStatus and the status nodes must keep the same order.
    const eMountStatus openStatus = _isUsed ? eMountStatus::used : eMountStatus::usable;
    ShowOnly(m_MountButtonStatus, ToInt(_isOpen ? openStatus : eMountStatus::locked));
}

} // namespace Kel
