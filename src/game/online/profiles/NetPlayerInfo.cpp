/*
 * Gathers the player's own profile from live game data, publishes it, and reads those of others
 * through a cache by nickname. DownloadData does not ask for the own profile: its cache entry
 * holds what UpdateMyData last sent, and serves for the comparison there.
 */
#include "game/online/profiles/NetPlayerInfo.h"

#include "engine/records/Format.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/NetworkMgr.h"
#include "game/online/profiles/PlayerCache.h"
#include "game/online/profiles/Untrusted.h"

namespace Kel {

namespace {

Lazy<PlayerCache<NetPlayerInfo::Data>> profiles;

} // namespace

NetPlayerInfo::Data NetPlayerInfo::GetMyData()
{
    Data data;
    data.lv = User::GetLv();
    data.promotion_id = PlayerPromotion::GetCurrOpenID();
    data.portrait_id = User::Instance().portrait_id;
    data.photo_frame_id = PhotoFrame::GetUsedID();
    data.use_weapon_type = ToInt(User::GetWeaponType(false));
    // Both lists are read by position, so each type adds an entry whatever id it yields; skipping
    // one would shift those after it.
    for (const eEquipType weapon : WEAPON_TYPES)
        data.costume_ids.push_back(Costume::GetSkinID(weapon));
    for (eEquipType type = eEquipType::scythe; type < eEquipType::max; type = Offset(type, 1)) {
        const int id = Equip::GetMountID(type);
        data.equips.push_back({id, Equip::GetLv(id)});
    }
    return data;
}

std::string NetPlayerInfo::Data::ToString() const
{
    std::string text =
        Format("lv : {0}\npromotion_id : {1}\nportrait_id : {2}\nphoto_frame_id : {3}\nuse_weapon_type : "
               "{4}\ncostume_ids\n",
               lv, promotion_id, portrait_id, photo_frame_id, use_weapon_type);
    for (const int id : costume_ids)
        text += Format("-id : {0}\n", id);
    text += "\nequips\n";
    for (const EquipInfo& equip : equips)
        text += Format("-id : {0}, lv : {1}\n", equip.id, equip.lv);
    return text + "\n";
}

NetPlayerInfo::Data NetPlayerInfo::GetData(const std::string& _nickname)
{
    if (_nickname == User::Instance().nickname)
        return GetMyData();
    const Data* data = profiles.Get().Find(_nickname);
    return data ? *data : Data{};
}

// While a read is under way, a second call returns without running its action. An entry is fresh
// for 300 seconds: one stored at 1000 is used until just before 1300, then asked for again.
void NetPlayerInfo::DownloadData(const std::string& _nickname, Action _onSuccess)
{
    PlayerCache<Data>& cache = profiles.Get();
    if (cache.IsRequesting(_nickname))
        return;
    if (_nickname == User::Instance().nickname || cache.IsFresh(_nickname))
        return _onSuccess();

    // The callback gets the cache anew, because capturing the reference with [=] would copy the
    // whole cache into it.
    const auto received = [=](const std::string& _json) {
        profiles.Get().Store(_nickname, ReadUntrusted<Data>(_json));
        _onSuccess();
    };
    // Marked before the request, so that an answer arriving at once can clear the mark again and
    // not be overwritten by it.
    cache.SetRequesting(_nickname, true);
    NetworkMgr::Instance().GetPublicPlayerInfoData(_nickname, received,
                                                   [=] { profiles.Get().SetRequesting(_nickname, false); });
}

void NetPlayerInfo::UpdateMyData()
{
    const std::string& nickname = User::Instance().nickname;
    const Data data = GetMyData();
    if (const Data* published = profiles.Get().Find(nickname); published && *published == data)
        return;

    profiles.Get().Store(nickname, data);
    NetworkMgr::Instance().UpdatePublicPlayerInfoData({{"data", ToJson(data).ToString()}});
}

} // namespace Kel
