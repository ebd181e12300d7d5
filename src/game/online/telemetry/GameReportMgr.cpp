/*
 * Builds the log collector's records of launches, logins, content visits, finished battles and
 * guide steps. The public methods gather values from the player, network and equipment classes
 * into a Json, and Report passes it to Telemetry under a kind such as "connect" or "content_act".
 * Nothing is returned to the caller about the outcome. The one thing remembered between calls is a
 * flag that links AccountInfos to the LoginInfos after it.
 */
#include "game/online/telemetry/GameReportMgr.h"

#include "engine/records/Format.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/core/NativeUtil.h"
#include "game/core/Settings.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/Telemetry.h"

namespace Kel {

namespace {

// Ordered by the sub type of stone_origin, which counts from 1: sub type 2 is
// "StatueOfAscendance".
constexpr std::array STATUE_NAMES{"StatueOfViolence", "StatueOfAscendance", "StatueOfAssassination"};

struct State {
    // Set by AccountInfos and cleared by the next LoginInfos. It lives in memory, so a new run
    // starts with false.
    bool m_isAccount = false;
};
Lazy<State> state;

void Report(std::string_view _kind, Json _fields)
{
    // Telemetry adds the time. Before the server's clock has been read it holds the record, so
    // callers may report during the launch.
    Telemetry::Write(Telemetry::eSink::collector, _kind, std::move(_fields));
}

void ReportIdentity()
{
    Json identity;
    identity.Set("account_level", User::GetLv())
        .Set("member_id", NetworkMgr::GamerId())
        .Set("nickname", NetworkMgr::GetUserNickname())
        .Set("channel_id", NetworkMgr::GetLoginUserEmail(NetworkMgr::GetLoginType()))
        .Set("character_id", NetworkMgr::GamerId());
    Report("identity", std::move(identity));
}

void ReportInstall(std::string_view _kind)
{
    Json install;
    install.Set("install_kind", _kind)
        .Set("referrer", NativeUtil::GetStrReferrer())
        .Set("version", Settings::VERSION)
        .Set("state", "finish")
        .Set("result", "success")
        .Set("error_message", "InstallErrorMessage")
        .Set("push_token", "");
    Report("install", std::move(install));
}

// Shared by app sessions and content visits: _kind tells them apart, and _flow tells entering from
// leaving.
void ReportConnect(std::string_view _kind, std::string_view _name, eFlowType _flow)
{
    Report("connect", Json().Set("connect_kind", _kind).Set("name", _name).Set("flow", ToName(_flow)));
}

Json ListWornItems()
{
    Json items = Json::Array();
    // The weapon in use and the accessory slot make at most two entries.
    for (const eEquipType type : {User::GetWeaponType(true), eEquipType::acc}) {
        const int id = Equip::GetMountID(type);
        // No mounted item means no entry, and the lookups below get positive ids only.
        if (id <= 0)
            continue;
        Json item;
        item.Set("partner_id", NetworkMgr::GamerId())
            .Set("item_code", std::to_string(id))
            .Set("deck_code", "1")
            .Set("deck_name", "1")
            .Set("grade", ToName(static_cast<eRank>(Equip::GetBook(id).rank)))
            .Set("level", Equip::GetLv(id))
            .Set("name", ToName(type));
        items.Add(std::move(item));
    }
    return items;
}

Json ListPassiveSkills()
{
    Json skills = Json::Array();
    // The tray is that of stage_boss, whichever battle is being reported. Empty slots are already
    // left out of the ids.
    for (const int id : Telemetry::GetMountedPassives(eBattleType::stage_boss)) {
        Json skill;
        skill.Set("partner_id", NetworkMgr::GamerId())
            .Set("damage", 1)
            .Set("duration", 1)
            .Set("name", std::to_string(id))
            .Set("type", "Passive");
        skills.Add(std::move(skill));
    }
    return skills;
}

std::string_view GetResultGrade(eResultType _result, int _hpPercent)
{
    // Only a fail looks at the health: at 0 percent it gives "LowHP", at 37 percent "TimeOver".
    if (_result == eResultType::fail)
        return _hpPercent <= 0 ? "LowHP" : "TimeOver";
    return _result == eResultType::success ? "SUCCESS" : "NON";
}

} // namespace

void GameReportMgr::InstallInfos()
{
    ReportInstall("install");
}

void GameReportMgr::AccountInfos()
{
    state.Get().m_isAccount = true;
    ReportIdentity();
    ReportInstall("account");
    ReportConnect("app", "Login", eFlowType::in);
}

void GameReportMgr::LoginInfos()
{
    // Reads and clears the flag in one step, so one login is skipped and the one after it is
    // reported again.
    if (std::exchange(state.Get().m_isAccount, false))
        return;
    ReportIdentity();
    ReportConnect("app", "Login", eFlowType::in);
}

void GameReportMgr::LogoutInfos()
{
    ReportConnect("app", "Logout", eFlowType::out);
}

void GameReportMgr::SetAccountLevel(int _lv)
{
    // Carries the level alone, unlike the full record of ReportIdentity.
    Report("identity", Json().Set("account_level", _lv));
}

void GameReportMgr::ContentIn(std::string_view _name)
{
    ReportConnect("content", _name, eFlowType::in);
}

void GameReportMgr::ContentOut(std::string_view _name)
{
    ReportConnect("content", _name, eFlowType::out);
}

// What _lv means depends on the battle: for most it is the number in the name, for monster_lair
// and hero_attack it is the key of a book entry. Several types ignore one or both numbers.
std::string GameReportMgr::GetContentName(eBattleType _battleType, int _subType, int _lv)
{
    using enum eBattleType;
    switch (_battleType) {
    case stage:
        return Format("Stage_{0}", _lv);
    case stage_boss:
        return Format("StageBoss_{0}", _lv);
    case promotion:
        return Format("PromotionTrials_{0}", _lv);
    case training:
        return Format("Practice_{0}", _lv);
    case crew:
        return Format("Familiar_{0}_{1}", _subType, _lv);
    case ancient_labyrinth:
        return Format("GoblinMines_{0}", _lv);
    case monster_lair: {
        const DungeonMonsterLair::Book& lair = DungeonMonsterLair::GetBook(_lv);
        // The order counts from 1 and becomes a letter: area 2 with order 3 gives "OgreFight_2_C".
        // The sum is an int, so without the cast it would not be a character.
        return Format("OgreFight_{0}_{1}", lair.area, std::string(1, static_cast<char>('A' + lair.order - 1)));
    }
    case hero_attack:
        return Format("Ambush_{0}_{1}", DungeonHeroAttack::GetBook(_lv).area_id,
                      DungeonHeroAttack::GetBook(_lv).order_id);
    case undergound_ruins:
        return Format("MagicSmelting_{0}_{1}", _subType, _lv);
    case dragon_nest:
        return "DragonNest";
    case ghost_tomb:
        return "GhostTomb";
    case stone_origin:
        // Clamped before the lookup, so the index stays within the array: 0 gives the first name
        // and 9 the last.
        return STATUE_NAMES[std::clamp<int>(_subType, 1, STATUE_NAMES.size()) - 1];
    default:
        // The range check relies on the enum's order, so a type placed between these two gets a
        // name here too. Anything outside gives an empty name.
        return _battleType >= monarch_memory && _battleType <= gun_memory ? Format("{0}_{1}", _battleType, _lv) : "";
    }
}

void GameReportMgr::ContentActInfos(eBattleType _battleType, int _subType, int _lv, eResultType _result,
                                    float _playTime)
{
    const PlayerObj* hero = PlayerObj::Instance;
    // Without a hero both shares are 0, and a fail is then graded "LowHP".
    const int hpPercent = hero ? static_cast<int>(BigInteger::CalcPercentage(hero->Hp, GameData::GetHp())) : 0;
    const int mpPercent = hero ? static_cast<int>(BigInteger::CalcPercentage(hero->Mp, GameData::GetMp())) : 0;

    Json act;
    // Also relies on the enum's order: everything up to and including stage_boss counts as
    // "stage".
    act.Set("stage_kind", _battleType <= eBattleType::stage_boss ? "stage" : "PvE")
        .Set("stage_name", GetContentName(_battleType, _subType, _lv))
        .Set("play_mode", User::Instance().is_auto_skill ? "auto" : "manual")
        .Set("grade", std::to_string(_lv))
        .Set("result_grade", GetResultGrade(_result, hpPercent))
        .Set("play_time", _playTime)
        .Set("result", ToName(_result))
        .Set("partners", Json::Array())
        .Set("remain_hp", hpPercent)
        .Set("remain_mp", mpPercent)
        .Set("worn_items", ListWornItems())
        .Set("skills", ListPassiveSkills())
        .Set("used_items", Json::Array())
        .Set("enemy_kill", _result == eResultType::success ? 1 : 0)
        .Set("enemies", Json::Array());
    Report("content_act", std::move(act));
}

void GameReportMgr::AdPerformInfosTrack(eAdActType _act, std::string_view _name, int _id)
{
    // Name "guide" with id 3 gives "guide_3", sent in two fields. The id goes out once more as the
    // step in joins, beside the player's current level.
    const std::string content = Format("{0}_{1}", _name, _id);
    Json perform;
    perform.Set("content_kind", "track")
        .Set("act", ToName(_act))
        .Set("content_name", content)
        .Set("content", content)
        .Set("join_key", "NULL")
        .Set("joins", Json().Add(Json().Set("choice", 1).Set("level", User::GetLv()).Set("step", _id)))
        .Set("referrer_page", "NULL");
    Report("ad_perform", std::move(perform));
}

} // namespace Kel
