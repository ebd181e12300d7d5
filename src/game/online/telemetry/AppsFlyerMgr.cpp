/*
 * Writes attribution events to the telemetry sink, under names and keys derived from the enums.
 * Callers usually build the parameters first with GetPlayerParam or GetEventParam, which read the
 * game's present values as text, and then pass them to a send method. One-time events leave a mark
 * in the device store, which is checked before the next attempt. The started flag, by contrast,
 * lives only in memory, so "start" is written once per run.
 */
#include "game/online/telemetry/AppsFlyerMgr.h"

#include "engine/device/DeviceStore.h"
#include "engine/records/Format.h"
#include "game/character/skills/Skill.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/summon/Summon.h"

namespace Kel {

namespace {

struct State {
    bool m_isStarted = false;
};
Lazy<State> state;

// The enumerator carries an underscore because register is a reserved word in C++; the event goes
// out without it.
std::string_view NameOf(eEVENT_TYPE _event)
{
    return _event == eEVENT_TYPE::register_ ? "register" : ToName(_event);
}

// This one parameter is sent under a shorter key than its enumerator name.
std::string_view KeyOf(eEVENT_PARAM _param)
{
    return _param == eEVENT_PARAM::accessories_summon_exp ? "acc_summon_exp" : ToName(_param);
}

/// Summon groups have the numbers of their equipment types.
std::string GetSummonPoints(std::span<const eEquipType> _types)
{
    // Adds up the total points of the groups, so a list of one type gives the points of that type
    // alone.
    BigInteger points;
    for (const eEquipType type : _types)
        points += Summon::GetTotalPoint(static_cast<eSummonGroup>(type));
    return points.ToString();
}

std::vector<int> GetOpenPassives()
{
    std::vector<int> ids = Skill::GetPassiveSkills();
    // Keeps the open skills only, by erasing those for which IsOpen is false.
    std::erase_if(ids, std::not_fn(&Skill::IsOpen));
    return ids;
}

std::string JoinIds(const std::vector<int>& _ids)
{
    std::vector<std::string> texts;
    for (const int id : _ids)
        texts.push_back(std::to_string(id));
    return Join(texts, ",");
}

std::string ValueOf(eEVENT_PARAM _param)
{
    using enum eEVENT_PARAM;
    switch (_param) {
    case market_type:
        return "AOS(google)";
    case auth_type:
        return std::string(ToName(NetworkMgr::GetLoginType()));
    case player_id:
        return NetworkMgr::GetLoginUserID(NetworkMgr::GetLoginType());
    case player_lv:
        return std::to_string(User::GetLv());
    case best_stage:
        return std::to_string(User::Instance().best_stage);
    case gold:
        return Item::Get(eItemType::gold).ToString();
    case dia:
        return Item::Get(eItemType::dia).ToString();
    case ruby:
        return Item::Get(eItemType::ruby).ToString();
    case atk:
        return GameData::GetDisplayAtk().ToString();
    case hp:
        return GameData::GetHp().ToString();
    case equipped_weapon_type:
        return std::string(ToName(User::GetWeaponType(true)));
    case equipped_weapon_summon_exp:
        return GetSummonPoints(std::array{User::GetWeaponType(true)});
    case total_weapon_summon_exp:
        return GetSummonPoints(WEAPON_TYPES);
    case accessories_summon_exp:
        return GetSummonPoints(std::array{eEquipType::acc});
    case equipped_passive_skill_list:
        return JoinIds(Telemetry::GetMountedPassives(eBattleType::promotion));
    case passive_skill_list:
        return JoinIds(GetOpenPassives());
    }
    // Reached only by a value that has no case above; a new parameter without a case would be sent
    // with an empty text.
    return {};
}

} // namespace

void AppsFlyerMgr::Init()
{
    // exchange returns the former flag while setting it, so a second call writes nothing.
    if (!std::exchange(state.Get().m_isStarted, true))
        Telemetry::Write(Telemetry::eSink::attribution, "start", Json::Object());
}

// For register_ the key is "eEVENT_TYPE.register". The key is built from the event's name, so
// renaming an enumerator makes installations that already sent the event send it again.
std::string AppsFlyerMgr::GetEventKey(eEVENT_TYPE _event)
{
    return Format("eEVENT_TYPE.{0}", NameOf(_event));
}

bool AppsFlyerMgr::IsEventSended(eEVENT_TYPE _event)
{
    // The presence of the key counts, not the number stored under it.
    return DeviceStore::HasKey(GetEventKey(_event));
}

void AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE _event, const Params& _params)
{
    if (IsEventSended(_event))
        return;
    // The mark is set before the event is written, so a failure while writing does not lead to a
    // second attempt.
    DeviceStore::SetInt(GetEventKey(_event), 1);
    SendEvent(_event, _params);
}

void AppsFlyerMgr::SendEvent(eEVENT_TYPE _event, const Params& _params)
{
    SendEvent(NameOf(_event), _params);
}

void AppsFlyerMgr::SendEvent(std::string_view _name, const Params& _params)
{
    Json fields = Json::Object();
    for (const auto& [key, value] : _params)
        fields.Set(key, value);
    Telemetry::Write(Telemetry::eSink::attribution, _name, std::move(fields));
}

AppsFlyerMgr::Params AppsFlyerMgr::GetEventParam(const std::vector<eEVENT_PARAM>& _params)
{
    Params values;
    // A parameter without a key name is left out instead of being stored under an empty key.
    for (const eEVENT_PARAM param : _params)
        if (!KeyOf(param).empty())
            values[std::string(KeyOf(param))] = ValueOf(param);
    return values;
}

AppsFlyerMgr::Params AppsFlyerMgr::GetPlayerParam(const std::vector<eEVENT_PARAM>& _others)
{
    using enum eEVENT_PARAM;
    // The five common parameters come first. One of them asked for again in _others is assigned to
    // the same key, not added as a second entry.
    std::vector params{market_type, auth_type, player_id, player_lv, best_stage};
    params.insert(params.end(), _others.begin(), _others.end());
    return GetEventParam(params);
}

} // namespace Kel
