/*
 * Draws free equipment and reveals it card by card. Show makes the draw, starts the reveal as a
 * sequence and runs the caller's finish callback. ClickBack does nothing until the reveal ends by
 * activating the confirm button, so that node's active state is the lock on leaving.
 */
#include "game/summon/draw/PopupGachaEquip.h"

#include "game/core/Util.h"
#include "game/summon/draw/EquipDraw.h"
#include "game/summon/draw/GachaEquipItem.h"

namespace Kel {

KEL_COMPONENT(PopupGachaEquip)

namespace {

constexpr int TEXT_FIRST_SUMMON = 1410001;
constexpr int TEXT_FREE_SUMMON = 1410002;
constexpr float REVEAL_DELAY_SEC = 0.1f;

} // namespace

void PopupGachaEquip::Show(eTitleType _titleType, const std::vector<eEquipType>& _equipTypes, int _cnt,
                           Action _onFinish, Action _onClose)
{
    Popup::Show(false, std::move(_onClose));
    m_TextTitle->SetTextId(_titleType == eTitleType::intro ? TEXT_FIRST_SUMMON : TEXT_FREE_SUMMON);
    m_ButtonConfirm->SetActive(false);
    StartSequence(ProcessUpdate(EquipDraw::DrawFree(_equipTypes, _cnt)));
    _onFinish();
}

// _ids is taken by value so that it lives in the coroutine's frame; a reference to the temporary
// list made in Show would dangle after the first wait.
Sequence PopupGachaEquip::ProcessUpdate(std::vector<int> _ids)
{
    const GachaEquipItem::Cards cards = m_Cards->Deal<GachaEquipItem>(std::ssize(_ids));
    co_await Wait::Seconds(REVEAL_DELAY_SEC);
    for (size_t i = 0; i < cards.size(); ++i) {
        Util::PlaySFX("SFX_UI_box_acheive");
        cards[i]->Set(_ids[i]);
        co_await cards[i]->ShowEnter(1);
    }
    co_await GachaEquipItem::ProcessWaitForAll(cards);
    m_ButtonConfirm->SetActive(true);
}

void PopupGachaEquip::ClickBack()
{
    if (!m_ButtonConfirm->IsActiveSelf())
        return;
    if (IsClickHide)
        Popup::ClickBack();
    else
        std::exchange(m_onClose, nullptr)();
}

} // namespace Kel
