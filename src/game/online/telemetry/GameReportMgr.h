#pragma once

#include "game/data/ItemData.h"

#include <vector>

namespace Kel {

// The log collector's vocabulary.
// clang-format off
KEL_ENUM(eFlowType, in, out)
KEL_ENUM(eResultType, none, success, fail)
KEL_ENUM(eMoneyChangeType, cash, coupon, event_reward, quest_reward, mission_reward, post, gacha, buy, make,
         stage_action, upgrade, other)
KEL_ENUM(eItemChangeType, cash, coupon, mission_reward, post, gacha, buy, make, stage_action, upgrade)
KEL_ENUM(eObjectType, account, card, item)
KEL_ENUM(eChangeActType, grade, level)
KEL_ENUM(eAdActType, entry, complete)
// clang-format on

/// Turns what happens in the game into the records of the log collector. Needs no connection.
class GameReportMgr {
public:
    using Items = std::vector<ItemData>;

    // Sessions and battles (GameReportMgr.cpp)

    static void InstallInfos();
    /// Reports the first login too, so the next LoginInfos is skipped.
    static void AccountInfos();
    static void LoginInfos();
    static void LogoutInfos();
    static void SetAccountLevel(int _lv);

    static void ContentIn(std::string_view _name);
    static void ContentOut(std::string_view _name);
    static std::string GetContentName(eBattleType _battleType, int _subType, int _lv);
    /// The end of a battle, with the hero's state, gear and passive skills.
    static void ContentActInfos(eBattleType _battleType, int _subType, int _lv, eResultType _result, float _playTime);
    /// A step of the guide.
    static void AdPerformInfosTrack(eAdActType _act, std::string_view _name, int _id);

    // Currencies (GameReportMgr.Economy.cpp). Gold, experience, boxes and whatever has its own id are left out.

    static void VMoneyChangeInfos(const ItemData& _item, eFlowType _flow, eMoneyChangeType _type,
                                  std::string_view _changeName);
    static void VMoneyChangeInfos(const Items& _items, eFlowType _flow, eMoneyChangeType _type,
                                  std::string_view _changeName);
    /// A trade. One that gains only gold or experience is not reported at all.
    static void VMoneyChangeInfos(const ItemData& _price, const ItemData& _gain, eMoneyChangeType _type,
                                  std::string_view _changeName);
    static void VMoneyChangeInfos(const ItemData& _price, const Items& _gains, eMoneyChangeType _type,
                                  std::string_view _changeName);

    // Equipment, relics and classes; other items are left out.

    static void ItemChangeInfos(const ItemData& _item, eFlowType _flow, eItemChangeType _type,
                                std::string_view _contentName, std::string_view _contentCode,
                                eItemType _priceType = eItemType::none, const BigInteger& _price = 0);
    static void ItemChangeInfos(const Items& _items, eFlowType _flow, eItemChangeType _type,
                                std::string_view _contentName, std::string_view _contentCode,
                                eItemType _priceType = eItemType::none, const BigInteger& _price = 0);
    /// A merge.
    static void ItemChangeInfos(eItemType _mergeType, const ItemData& _source, const ItemData& _result,
                                eItemChangeType _type);
    static void ItemChangeInfos(eItemType _mergeType, const Items& _sources, const Items& _results,
                                eItemChangeType _type);

    // Growth and purchases

    static void ResourceChangeInfos(eObjectType _object, std::string_view _uniqueCode, std::string_view _seqCode,
                                    std::string_view _name, eChangeActType _act, int _beforeLv, int _afterLv,
                                    eResultType _result, eItemType _moneyType, const BigInteger& _amount);
    static void ResourceChangeInfos(eObjectType _object, std::string_view _uniqueCode, std::string_view _seqCode,
                                    std::string_view _name, eChangeActType _act, int _beforeLv, int _afterLv,
                                    eResultType _result, std::string_view _moneyName, const BigInteger& _amount);
    /// One paid product, bought just now.
    static void PurchaseInfos(std::string_view _orderId, std::string_view _productId, std::string_view _catalogueId,
                              float _priceUsd);
};

} // namespace Kel
