/*
 * Sells the next level or rank of a skill and opens claimed passives. BuyStep takes a Step as a
 * snapshot of the price, pays it, raises the skill, saves, and then reports and counts the
 * missions from that same snapshot. The helpers here pass the Step along, so the price charged is
 * also the price logged.
 */
#include "game/character/skills/Skill.h"

#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

namespace {

constexpr int TEXT_TOO_FEW_COPIES = 2011;

/// One level or rank, and what it costs.
struct Step {
    int skillId = 0;
    bool isRankup = false;
    ItemData ruby;
    ItemData copies;

    std::string GetChangeType() const
    {
        return Format("{0} 스킬 {1}", Skill::GetBook(skillId).name_ko, isRankup ? "진화" : "강화");
    }
    std::string GetCode() const { return Format("Skill_{0}", skillId); }
    std::string_view GetRowText() const { return isRankup ? "진화 레벨 1 상승" : "강화 레벨 1 상승"; }
    // Reads the live rank or level, so it gives the reached value only after the step has been
    // applied.
    int GetReached() const { return isRankup ? Skill::GetRank(skillId) : Skill::GetLv(skillId); }
};

Step GetNextStep(int _id)
{
    int weaponId = 0;
    int cnt = 0;
    Skill::GetLvupNeedWeapon(_id, weaponId, cnt);
    return {_id,
            Skill::IsEnableRankup(_id),
            {eItemType::ruby, Skill::GetLvupNeedOpal(_id)},
            {eItemType::equip, weaponId, cnt}};
}

// Copies are counted before Item::Check runs, so a player short of copies is turned away before
// ruby comes into it. The copies are taken last, once both tests have passed.
bool Pay(const Step& _step)
{
    if (Equip::GetCount(_step.copies.id) < _step.copies.amount) {
        Toast::Instance().Show(Localize::Get(TEXT_TOO_FEW_COPIES));
        return false;
    }
    if (!Item::Check(_step.GetChangeType(), _step.ruby.type, _step.ruby.amount, true, true))
        return false;

    if (_step.copies.amount > 0) {
        Equip::AddCount(_step.copies.id, -_step.copies.amount.ToLong());
        Equip::Save(true);
    }
    return true;
}

void Report(const Step& _step)
{
    const int reached = _step.GetReached();
    const std::string code = _step.GetCode();
    // A step raises by one, so a skill that has just reached level 5 is logged as going from 4 to
    // 5.
    NetworkMgr::InsertLogSkillLv(_step.GetRowText(), _step.skillId, reached - 1, reached, _step.ruby);
    if (const ItemData& copies = _step.copies; copies.amount > 0) {
        NetworkMgr::InsertLogSkillLv(_step.GetRowText(), _step.skillId, reached - 1, reached, copies);
        NetworkMgr::InsertLogEquip(copies.id, Format("{0}개 소모", copies.amount), _step.GetChangeType(),
                                   eItemType::none, copies.amount);
        GameReportMgr::ItemChangeInfos(copies, eFlowType::out, eItemChangeType::upgrade, code, code);
    }
    GameReportMgr::VMoneyChangeInfos(_step.ruby, eFlowType::out, eMoneyChangeType::upgrade, code);
    GameReportMgr::ResourceChangeInfos(eObjectType::card, code, std::to_string(_step.skillId), code,
                                       _step.isRankup ? eChangeActType::grade : eChangeActType::level, reached - 1,
                                       reached, eResultType::none, _step.ruby.type, _step.ruby.amount);
}

} // namespace

bool Skill::BuyStep(int _id)
{
    // Taken before AddRank or AddLv, which would change both the price and the kind of step due.
    const Step step = GetNextStep(_id);
    // A complete skill stops here, before Pay can take anything.
    if (IsComplete(_id) || !Pay(step))
        return false;

    if (step.isRankup)
        AddRank(_id);
    else
        AddLv(_id);
    Save(true);
    Report(step);

    Mission::AddProgress(step.isRankup ? eMissionType::skill_rankup : eMissionType::skill_lvup, 1);
    // Levelling an active skill counts twice: for the general mission above and for this one. A
    // rank counts once.
    if (!step.isRankup && GetSkillType(_id) == eSkillType::active)
        Mission::AddProgress(eMissionType::active_skill_lvup, 1);
    Mission::Save(true);
    return true;
}

void Skill::ClaimPassives(const std::vector<int>& _ids)
{
    for (const int id : _ids)
        SetOpen(id, true);
    // One save covers the whole batch, and progress grows by the number of ids passed: three ids
    // add 3.
    Save(true);
    Mission::AddProgress(eMissionType::get_passive_skill, std::ssize(_ids));
    Mission::Save(true);
}

} // namespace Kel
