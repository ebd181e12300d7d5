/*
 * Shows the tier and bonus reached, the damage done to the current level, and the step to the next
 * one, then reports the run. The damage comes from the saved record, so the result must be stored
 * before Show.
 */
#include "game/dungeons/stone/PopupStoneOriginResult.h"

#include "game/core/Localize.h"
#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/dungeons/stone/StoneOriginTexts.h"

namespace Kel {

KEL_COMPONENT(PopupStoneOriginResult)

namespace {

constexpr int TEXT_RESULT_OF = 5094;

std::string DescribeStep(int _type, int _lv)
{
    return Format("{0} (<color=#65F73CFF>{1}%</color>)", DescribeStoneTier(_lv),
                  DungeonStoneOrigin::GetBuff(_type, _lv));
}

} // namespace

void PopupStoneOriginResult::Show(int _type, int _lv)
{
    Popup::Show(true, nullptr);
    m_TextTitle->Set(Localize::Get(TEXT_RESULT_OF, DungeonStoneOrigin::GetName(_type)));
    m_TextLv->Set(DescribeStoneTier(_lv - 1));
    m_TextBuff->Set(DescribeStoneBonus(_type, _lv - 1));

    const BigInteger hp = DungeonStoneOrigin::GetHp(_lv);
    // Percent of the goal already dealt: 50 damage on 200 leaves 150, or 75%, so the gauge shows
    // 25%.
    const float percent = 100 - BigInteger::CalcPercentage(hp - DungeonStoneOrigin::GetDmg(_type), hp);
    m_UIGauge->SetFill(percent / 100);
    m_UIGauge->SetText(Format("{0:N2}%", percent));

    // After the top level is cleared, _lv is one past the table and the next step is hidden.
    const bool hasNext = _lv <= DungeonStoneOrigin::MAX_BOOK_CNT();
    m_TextCurrLv->Set(DescribeStep(_type, _lv - 1));
    m_TextNextLv->Set(DescribeStep(_type, _lv));
    m_TextNextLv->SetActive(hasNext);
    m_arrowObj->SetActive(hasNext);
    DungeonReport{eDungeonType::stone_origin, _type, _lv}.Result(true, {});
}

} // namespace Kel
