/*
 * Fills a list cell for one treasure and carries out its purchase. Set stores the id that Refresh
 * and ClickBuy read later, so it has to run before either. A purchase opens the treasure and saves
 * it before the redraw, so that Refresh finds IsOpen already true.
 */
#include "game/equipment/treasures/ScrollItemTreasure.h"

#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(ScrollItemTreasure)

void ScrollItemTreasure::OnLoad(const Element&)
{
    OnClick("Buy", &ScrollItemTreasure::ClickBuy);
}

void ScrollItemTreasure::Set(int _id)
{
    ID = _id;
    const Treasure::Book& book = Treasure::GetBook(_id);
    m_TreasureIcon->Set(_id);
    m_GoodsCounter->Set(book.priceItemType, book.price);
    Refresh();
    // Set may run again with another id, and an effect started for the earlier one must not play
    // on.
    m_AnimParticleLvup->Stop();
}

void ScrollItemTreasure::Refresh()
{
    m_TextName->SetTextId(Treasure::GetBook(ID).name_id);
    m_TextDesc->Set(Treasure::GetDesc(ID));
    m_buttonBuy->SetActive(!Treasure::IsOpen(ID));
    m_bought->SetActive(Treasure::IsOpen(ID));
}

void ScrollItemTreasure::ClickBuy()
{
    const Treasure::Book& book = Treasure::GetBook(ID);
    // IsOpen comes first, so a click on an owned treasure returns before its price is checked.
    if (Treasure::IsOpen(ID) || !Item::Check("주술 구입", book.priceItemType, book.price, true, true))
        return;
    Treasure::SetOpen(ID);
    Treasure::Save(true);
    Mission::AddProgress(eMissionType::buy_treasure, 1);
    Mission::Save(true);

    Refresh();
    Util::PlayLimitAnimParticle(*m_AnimParticleLvup);
    Util::PlayLimitSFX("SFX_UI_028");
    GameReportMgr::VMoneyChangeInfos(ItemData(book.priceItemType, book.price), eFlowType::out, eMoneyChangeType::buy,
                                     "Purchase_Incantation");
}

} // namespace Kel
