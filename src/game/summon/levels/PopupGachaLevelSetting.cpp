/*
 * Lets the player step through the odds levels of a summon group and compare the chosen odds with
 * the best. The choice lives in m_Lv, which Show loads and ClickArrow changes; nothing is stored
 * until ClickNext.
 */
#include "game/summon/levels/PopupGachaLevelSetting.h"

#include "game/core/Localize.h"
#include "game/summon/draw/EquipGachaTable.h"

namespace Kel {

KEL_COMPONENT(PopupGachaLevelSetting)

namespace {

constexpr int TEXT_BEST_ODDS = 1510020;
constexpr int TEXT_CHOSEN_ODDS = 1510021;

void ShowOdds(const Children<Text>& _labels, int _settingLv)
{
    // Setting levels count from 0 and the table from 1, so setting 0 reads book 1. The book needs
    // a chance for each label, or at() throws.
    const std::vector<float>& chances = EquipGachaTable::GetBook(_settingLv + 1).rank_chance;
    for (int i = 0; i < _labels.size(); ++i)
        _labels[i]->Set(Format("{0:0.#####}%", chances.at(i)));
}

} // namespace

void PopupGachaLevelSetting::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Lower", {this, [this] { ClickArrow(-1); }});
    OnClick("Higher", {this, [this] { ClickArrow(1); }});
}

void PopupGachaLevelSetting::Show(eSummonGroup _eSummonGroup, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    m_eSummonGroup = _eSummonGroup;
    m_Lv = Summon::GetSettingLv(_eSummonGroup);

    const int best = Summon::GetMaxSettingLv(_eSummonGroup);
    m_TextMaxLv->Set(Localize::Get(TEXT_BEST_ODDS, best));
    ShowOdds(m_TextMaxLvChances, best);
    // A step of 0 leaves the level within its limits and fills in the arrows and texts for the
    // first time.
    ClickArrow(0);
}

void PopupGachaLevelSetting::ClickArrow(int _dir)
{
    const int best = Summon::GetMaxSettingLv(m_eSummonGroup);
    m_Lv = std::clamp(m_Lv + _dir, 0, best);
    m_leftObj->SetActive(m_Lv > 0);
    m_rightObj->SetActive(m_Lv < best);
    m_TextCurrLv->Set(std::to_string(m_Lv));
    m_TextTargetLv->Set(Localize::Get(TEXT_CHOSEN_ODDS, m_Lv));
    ShowOdds(m_TextTargetLvChances, m_Lv);
}

void PopupGachaLevelSetting::ClickNext()
{
    // An unchanged level is not saved again.
    if (m_Lv != Summon::GetSettingLv(m_eSummonGroup)) {
        Summon::SetSettingLv(m_eSummonGroup, m_Lv);
        Summon::Save(true);
    }
    Hide();
}

} // namespace Kel
