/*
 * Runs one row of the summon tab: Set stores a group, and Refresh redraws the prices, lock, gauge
 * and odds level from the Summon state of that group. Clicks on the two summon buttons go to
 * ShopGachaPanel with Refresh as the callback, so the row catches up after a summon. The level
 * popup calls back only RefreshSettingLv. The info popup gets a text built afresh from
 * EquipGachaTable at each click.
 */
#include "game/summon/tab/ScrollItemShopGachaEquip.h"

#include "game/core/Localize.h"
#include "game/equipment/gear/Equip.h"
#include "game/summon/draw/EquipGachaTable.h"
#include "game/summon/levels/PopupGachaLevelSetting.h"
#include "game/summon/tab/ShopGachaPanel.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/popups/PopupInfo.h"

namespace Kel {

KEL_COMPONENT(ScrollItemShopGachaEquip)

namespace {

constexpr int TEXT_ODDS = 6012;
constexpr int TEXT_ODDS_INTRO = 6029;
constexpr int TEXT_ODDS_ROW = 6035;
constexpr int TEXT_RANK_ODDS = 6036;
constexpr int TEXT_STAR_ODDS = 6037;
constexpr int TEXT_LAST_ODDS_ROW = 6038;
constexpr int TEXT_CAPTION_BASE = 6100;
constexpr int TEXT_ODDS_LV = 1510022;

// Builds one paragraph of rank odds for each book, then a single paragraph of star odds.
std::string DescribeOdds()
{
    std::string text = Localize::Get(TEXT_ODDS_INTRO) + "\n\n";
    const int rows = EquipGachaTable::MAX_BOOK_CNT();
    for (int row = 1; row <= rows; ++row) {
        const auto rank = [&](int _i) {
            return Format("{0:0.#####}", EquipGachaTable::GetBook(row).rank_chance.at(_i));
        };
        // Books count from 1 but their captions from 0: with 3 books the captions carry 0, 1 and
        // 2, and the last one uses its own text.
        text += Localize::Get(row == rows ? TEXT_LAST_ODDS_ROW : TEXT_ODDS_ROW, row - 1) + "\n";
        text += Localize::Get(TEXT_RANK_ODDS, rank(0), rank(1), rank(2), rank(3), rank(4), rank(5)) + "\n\n";
    }
    // Star odds are read from book 1 alone, so they are printed once below all the rows.
    const auto star = [](int _i) { return Format("{0:0.#}", EquipGachaTable::GetBook(1).star_chance.at(_i)); };
    return text + Localize::Get(TEXT_STAR_ODDS, star(0), star(1), star(2), star(3));
}

} // namespace

void ScrollItemShopGachaEquip::OnLoad(const Element&)
{
    OnClick("Summon1", {this, [this] { Click(1); }});
    OnClick("Summon11", {this, [this] { Click(Summon::MULTI_CNT); }});
    OnClick("Odds", &ScrollItemShopGachaEquip::ClickSettingLv);
    OnClick("Info", &ScrollItemShopGachaEquip::ClickInfo);
}

void ScrollItemShopGachaEquip::Set(eSummonGroup _summonGroup)
{
    m_eSummonGroup = _summonGroup;
    m_ImageIcon->SetSprite(SpriteTable::GetGachaEquipType(ToEquipType(_summonGroup)));
    Refresh();
}

void ScrollItemShopGachaEquip::Refresh()
{
    const auto label = [this](ShopGachaButton& _button, int _cnt) {
        // The caption's text id follows the group's number: a group with the number 2 takes text
        // 6102. The texts must therefore keep the order of eSummonGroup.
        _button.Set(Localize::Get(TEXT_CAPTION_BASE + ToInt(m_eSummonGroup), _cnt), eItemType::dia,
                    Summon::GetPriceDia(m_eSummonGroup, _cnt));
    };
    label(*m_ShopGachaButton1, 1);
    label(*m_ShopGachaButton11, Summon::MULTI_CNT);

    const eEquipType type = ToEquipType(m_eSummonGroup);
    // IsWeapon is asked first, so a row for rings never shows the lock.
    m_lockObj->SetActive(IsWeapon(type) && !Equip::IsOpenEquipType(type));
    m_SummonLvGauge->Set(m_eSummonGroup);
    RefreshSettingLv();
}

void ScrollItemShopGachaEquip::RefreshSettingLv()
{
    // The button stands out while better odds are to be had.
    const int lv = Summon::GetSettingLv(m_eSummonGroup);
    m_TextSettingLv->Set(Localize::Get(TEXT_ODDS_LV, lv));
    m_ButtonSettingLv->SetStyle(lv < Summon::GetMaxSettingLv(m_eSummonGroup) ? "primary" : "quiet");
}

void ScrollItemShopGachaEquip::Click(int _cnt)
{
    ShopGachaPanel::ClickEquipGacha(m_eSummonGroup, _cnt, {this, &ScrollItemShopGachaEquip::Refresh});
}

void ScrollItemShopGachaEquip::ClickSettingLv()
{
    Popup::Make<PopupGachaLevelSetting>().Show(m_eSummonGroup, {this, &ScrollItemShopGachaEquip::RefreshSettingLv});
}

void ScrollItemShopGachaEquip::ClickInfo()
{
    Popup::Make<PopupInfo>().Show(Localize::Get(TEXT_ODDS), DescribeOdds());
}

} // namespace Kel
