#pragma once

#include "engine/core/Event.h"
#include "engine/records/OrderedMap.h"
#include "game/core/INT.h"
#include "game/data/ItemData.h"
#include "game/data/Saved.h"

namespace Kel {

/// The wallet. Diamonds and rubies have a free and a paid part: grants go to the free one, costs take the paid one
/// first. _changeType is the cause for the goods log, where the empty text is not logged. Changes set IsDirty: what the
/// battle pays as it goes is saved by its timer.
class Item : public Saved<Item> {
public:
    static constexpr std::string_view DB_TABLE_NAME = "Item";

    struct Data {
        std::string id;
        std::string amount;
        KEL_FIELDS(id, amount)
    };
    struct State {
        OrderedMap<eItemType, INT> m_Datas;
        std::map<eItemType, Event<>> m_Changed;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static std::string GetName(eItemType _itemType);
    static std::string GetShortageMsg(eItemType _itemType);

    /// Free and paid together.
    static BigInteger Get(eItemType _itemType);
    /// An amount never goes below 0. Neither this nor the first Add saves.
    static void Set(std::string_view _changeType, eItemType _itemType, const BigInteger& _a);
    /// The result is the number of dungeon tickets above the cap, which were paid out as diamonds.
    static int Add(std::string_view _changeType, eItemType _itemType, const BigInteger& _a);
    /// Hands equipment, relics and classes on to their systems.
    static int Add(std::string_view _changeType, const ItemData& _data, bool _save);
    /// Saves each system that it touched, once.
    static void Add(std::string_view _changeType, const std::vector<ItemData>& _items);
    /// Pays the cost, or changes nothing and answers false. A negative cost is refused.
    static bool Check(std::string_view _changeType, eItemType _itemType, const BigInteger& _a, bool _toast, bool _save);

    /// One entry for each kind that the wallet holds, grouped in the order of first appearance.
    static std::vector<ItemData> Merge(const std::vector<ItemData>& _itemDatas);
    static std::vector<ItemData> DicItemToListItem(const OrderedMap<eItemType, std::vector<ItemData>>& _dic);

    /// A change of a paid part is told to the listeners of its currency. Clear drops all listeners.
    static void AddChangedListener(eItemType _itemType, Action _callback);
    static void RemoveChangedListener(eItemType _itemType, const Action& _callback);

private:
    static BigInteger GetStored(eItemType _itemType);
    static int AddTickets(std::string_view _changeType, const BigInteger& _a);
    static void SaveOwnerOf(eItemType _itemType);
    static void EnsurePaidParts();
};

} // namespace Kel
