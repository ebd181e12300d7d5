/*
 * Tests table rows against the player's level, best stage, weapon types and guide progress, and
 * remembers which rewards were taken. CheckOpen compares the live answer of IsOpen with the flags
 * left by the last check, so it reports a change and not a state. FromRecord refills those flags
 * through Check, which keeps contents that were open at loading from being announced again.
 * ApplyReward marks, saves and raises the event, and hands the diamonds to its caller.
 */
#include "game/missions/contents/ContentsMap.h"

#include "engine/scene/Scene.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/skills/SkillSlot.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/guide/Guide.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

KEL_TABLE(ContentsMap)
KEL_SAVED(ContentsMap)

namespace {

constexpr int TEXT_UNLOCKED = 40;
constexpr int TEXT_AUTO_SKILL_ON = 1200022;

/// A step that reached its goal ahead of its turn does not count until it is current.
bool IsGuideMet(int _id)
{
    return Guide::IsRewarded(_id) || (Guide::GetCurrID() == _id && Guide::IsCleared(_id));
}

void SwitchOnAutoSkill()
{
    // Without a skill manager at the time of the callback, nothing is switched on.
    if (SkillMgr::Instance)
        SkillMgr::Instance->SetAutoSkill(true);
}

void AnnounceAutoSkill()
{
    Popup::Make<PopupOK>().Show(Localize::Get(TEXT_AUTO_SKILL_ON), &SwitchOnAutoSkill);
}

void Announce(const std::vector<eContentsType>& _contents)
{
    std::string names;
    // Stays empty unless autoskill is in the list. Its message is then chained behind this popup,
    // and that message in turn switches the skill on.
    Action onClose;
    for (const eContentsType content : _contents) {
        names += Localize::Get(ContentsMap::GetBook(content).name_id) + "\n";
        if (content == eContentsType::autoskill)
            onClose = &AnnounceAutoSkill;
    }

    PopupOK& popup = Popup::Make<PopupOK>();
    popup.SoundName = "SFX_UI_005";
    popup.Show(Localize::Get(TEXT_UNLOCKED), names, onClose);
}

} // namespace

bool ContentsMap::Book::HasCondition(eContentsOpenType _openType) const
{
    using enum eContentsOpenType;
    // A row may carry several conditions, so this asks about one kind alone: with open_lv 30 and
    // guide_id 0 it is true for lv and false for guide. For none and max it is false.
    return (_openType == lv && open_lv > 0) || (_openType == stage && open_stage > 0) ||
           (_openType == weapon && open_weapon > 0) || (_openType == guide && guide_id > 0);
}

void ContentsMap::Derive(Book& _book)
{
    // An unreadable name becomes none, which AddBook drops, so this has to run before AddBook.
    _book.contentsType = ParseEnum<eContentsType>(_book.contents_type).value_or(eContentsType::none);
}

void ContentsMap::AddBook(Books& _books, Book _book)
{
    // max must be refused too: it parses as a name, but would index one past the end of m_IsOpens.
    if (_book.contentsType == eContentsType::none || _book.contentsType == eContentsType::max)
        return Log::Warning(Format("{0} names the unknown content {1}", FILE_NAME, _book.contents_type));

    // Inserting before the first higher level keeps equal levels in the order they came: a new 10
    // goes into 10, 30 as the second entry. Rows without a level come first.
    const auto later =
        std::find_if(_books.begin(), _books.end(), [&](const Book& _other) { return _other.open_lv > _book.open_lv; });
    _books.insert(later, std::move(_book));
}

void ContentsMap::CheckBook(const Book& _book)
{
    // The minus one leaves out none. GetBook returns the first match, so a second row for a
    // content shows up by its different id.
    TableInfo::Expect(MAX_BOOK_CNT() == ToInt(eContentsType::max) - 1 && GetBook(_book.contentsType).id == _book.id,
                      "one row for each content");
    TableInfo::Expect(_book.guide_id <= 0 || Guide::GetBooks().Contains(_book.guide_id), "a step of Guide.csv");
}

const ContentsMap::Book& ContentsMap::GetBook(eContentsType _contentsType)
{
    // Static, because callers receive a reference.
    static const Book UNGATED;
    for (const Book& book : GetBooks())
        if (book.contentsType == _contentsType)
            return book;
    return UNGATED;
}

std::vector<ContentsMap::Data> ContentsMap::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void ContentsMap::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<ContentsMap>(_records);
    // Must follow the assignment, which would otherwise overwrite the marks that Check sets.
    Check();
}

Event<>& ContentsMap::RewardStatusChanged()
{
    return GetState().m_RewardStatusChanged;
}

eContentsOpenType ContentsMap::GetUnmetCondition(eContentsType _type)
{
    // All conditions must hold, and the first that fails is returned: with open_lv 50 and
    // open_stage 200, a player at level 60 and stage 150 gets stage.
    const Book& book = GetBook(_type);
    if (book.open_lv > 0 && User::GetLv() < book.open_lv)
        return eContentsOpenType::lv;
    if (book.open_stage > 0 && User::Instance().best_stage < book.open_stage)
        return eContentsOpenType::stage;
    if (book.open_weapon > 0 && !Equip::IsOpenEquipType(static_cast<eEquipType>(book.open_weapon)))
        return eContentsOpenType::weapon;
    if (book.guide_id > 0 && !IsGuideMet(book.guide_id))
        return eContentsOpenType::guide;
    return eContentsOpenType::none;
}

bool ContentsMap::IsOpenPassiveSlot(eContentsType _type)
{
    if (_type < eContentsType::passive_slot_1 || _type > eContentsType::passive_slot_5)
        return false;
    // Slots are numbered from 1, so passive_slot_3 asks for slot 3. This needs the five
    // enumerators to stay adjacent and in order.
    return SkillSlot::IsOpen(ToInt(_type) - ToInt(eContentsType::passive_slot_1) + 1);
}

void ContentsMap::Check()
{
    for (const Book& book : GetBooks()) {
        GetState().m_IsOpens[ToInt(book.contentsType)] = IsOpen(book.contentsType);
        if (book.HasCondition(eContentsOpenType::guide))
            SetRewarded(book.contentsType);
    }
}

void ContentsMap::CheckOpen(eContentsOpenType _openType, bool _popup)
{
    std::vector<eContentsType> opened;
    for (const Book& book : GetBooks()) {
        const eContentsType content = book.contentsType;
        // A reference, so the assignment below updates the stored flag and the content is not
        // reported twice.
        bool& isOpen = GetState().m_IsOpens[ToInt(content)];
        if (!book.HasCondition(_openType) || isOpen || IsRewarded(content))
            continue;

        isOpen = IsOpen(content);
        // What the guide opens never pays.
        if (_openType == eContentsOpenType::guide)
            SetRewarded(content);
        // A slot the player already has is no news, though its flag is set all the same.
        if (isOpen && !IsOpenPassiveSlot(content))
            opened.push_back(content);
    }
    if (opened.empty())
        return;

    // Raised once for the whole batch, whether or not a popup follows.
    RewardStatusChanged().Raise();
    if (_popup && Scene::Name() == "Game")
        Announce(opened);
}

bool ContentsMap::IsRewarded(eContentsType _contentsType)
{
    const Book& book = GetBook(_contentsType);
    // The reward is tested first, so a content without a row counts as rewarded and its id of 0 is
    // not looked up.
    return book.reward_dia <= 0 || GetState().m_Datas.Get(book.id).is_rewarded;
}

void ContentsMap::SetRewarded(eContentsType _contentsType)
{
    const int id = GetBook(_contentsType).id;
    GetState().m_Datas.Edit(id) = {id, true};
}

bool ContentsMap::IsReadyToReward()
{
    return std::any_of(GetBooks().begin(), GetBooks().end(),
                       [](const Book& _book) { return IsReadyToReward(_book.contentsType); });
}

ItemData ContentsMap::ApplyReward(eContentsType _contentsType)
{
    SetRewarded(_contentsType);
    Save(true);
    // Comes after the mark, so that listeners who ask IsReadyToReward find this content taken.
    RewardStatusChanged().Raise();
    return {eItemType::dia, GetBook(_contentsType).reward_dia};
}

} // namespace Kel
