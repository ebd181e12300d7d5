/*
 * Lays out the drawn cards and uncovers them in turn, with the buttons of the summon bar hidden
 * until the last card has finished. Show and a further summon from the bar both lead to Reveal,
 * which reuses the cards it has and starts ProcessUpdate as a sequence. The buttons being shown is
 * also the sign that the popup may be closed.
 */
#include "game/character/classes/PopupGachaPlayerClass.h"

#include "game/core/Util.h"

namespace Kel {

KEL_COMPONENT(PopupGachaPlayerClass)

namespace {

constexpr int CARDS_PER_ROW = 5;
constexpr float ITEM_OFFSET_X = 110;
constexpr float ITEM_OFFSET_Y = 130;
constexpr float FIRST_CARD_DELAY = 0.1f;

} // namespace

void PopupGachaPlayerClass::Show(std::vector<int> _ids, Action _onClose)
{
    Popup::Show(false, std::move(_onClose));
    // The template itself is the first card; Reveal adds clones only when a draw has more cards
    // than there are so far.
    m_GachaItems = {m_template};
    m_bar->OnSummoned = {this, &PopupGachaPlayerClass::Reveal};
    Reveal(std::move(_ids));
}

void PopupGachaPlayerClass::ClickBack()
{
    if (m_bar->AreButtonsShown())
        Popup::ClickBack();
}

// For 7 cards, card 0 is in a row of five at x = (0 - 2) * 110 = -220 and y = 0.5 * 130 = 65,
// while card 6 is in a row of two at x = (1 - 0.5) * 110 = 55 and y = -65.
Vec2 PopupGachaPlayerClass::GetCardPosition(int _idx, int _cnt)
{
    const int row = _idx / CARDS_PER_ROW;
    const int lastRow = (_cnt - 1) / CARDS_PER_ROW;
    const int cardsInRow = std::min(_cnt - row * CARDS_PER_ROW, CARDS_PER_ROW);
    return {(_idx % CARDS_PER_ROW - (cardsInRow - 1) / 2.0f) * ITEM_OFFSET_X, (lastRow / 2.0f - row) * ITEM_OFFSET_Y};
}

void PopupGachaPlayerClass::Reveal(std::vector<int> _ids)
{
    const int cnt = std::ssize(_ids);
    for (GachaPlayerClassItem* card : m_GachaItems)
        card->SetActive(false);
    while (std::ssize(m_GachaItems) < cnt)
        m_GachaItems.emplace_back(&m_template->GetNode().Clone().As<GachaPlayerClassItem>());

    for (int i = 0; i < cnt; ++i) {
        m_GachaItems[i]->Set(_ids[i]);
        m_GachaItems[i]->GetNode().SetPosition(GetCardPosition(i, cnt));
    }
    m_bar->SetButtonsShown(false);
    // A sequence still running from the draw before would go on uncovering cards by index
    // alongside the new one.
    StopAllSequences();
    StartSequence(ProcessUpdate(cnt));
}

Sequence PopupGachaPlayerClass::ProcessUpdate(int _cnt)
{
    co_await Wait::Seconds(FIRST_CARD_DELAY);
    for (int i = 0; i < _cnt; ++i) {
        Util::PlaySFX("SFX_UI_box_acheive");
        m_GachaItems[i]->SetActive(true);
        co_await m_GachaItems[i]->ShowEnter();
    }

    const auto isFinished = [](const Ref<GachaPlayerClassItem>& _card) { return _card->IsAnimFinish(); };
    co_await Wait::Until([&] { return std::all_of(m_GachaItems.begin(), m_GachaItems.begin() + _cnt, isFinished); });
    m_bar->SetButtonsShown(true);
    m_bar->Refresh();
}

} // namespace Kel
