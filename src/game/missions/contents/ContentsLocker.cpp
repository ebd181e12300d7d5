/*
 * Covers a feature while its opening condition is unmet, and explains that condition on a click.
 * The content type comes from the layout in OnLoad or from Set, and Refresh asks ContentsMap
 * whether the cover is still needed. While enabled, the locker refreshes on changes of level,
 * stage, weapon types, guide or the whole save.
 */
#include "game/missions/contents/ContentsLocker.h"

#include "engine/core/Element.h"
#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/guide/Guide.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(ContentsLocker)

namespace {

constexpr int TEXT_LEVEL = 38;
constexpr int TEXT_STAGE = 39;
constexpr int TEXT_NEEDS_GUIDE = 98;
constexpr int TEXT_NEEDS_WEAPON = 4011;
constexpr int TEXT_NEEDS_LEVEL = 5037;
constexpr int TEXT_NEEDS_STAGE = 5054;

// Only level and stage conditions have a caption; for others the empty text makes Refresh hide the
// label.
std::string GetCaption(eContentsType _type)
{
    switch (ContentsMap::GetUnmetCondition(_type)) {
    case eContentsOpenType::lv:
        return Localize::Get(TEXT_LEVEL, ContentsMap::GetBook(_type).open_lv);
    case eContentsOpenType::stage:
        return Localize::Get(TEXT_STAGE, ContentsMap::GetBook(_type).open_stage);
    default:
        return {};
    }
}

// Covers weapon and guide conditions as well, so a locker without a caption can still explain
// itself when clicked.
std::string GetExplanation(eContentsType _type)
{
    const ContentsMap::Book& book = ContentsMap::GetBook(_type);
    switch (ContentsMap::GetUnmetCondition(_type)) {
    case eContentsOpenType::lv:
        return Localize::Get(TEXT_NEEDS_LEVEL, book.open_lv);
    case eContentsOpenType::stage:
        return Localize::Get(TEXT_NEEDS_STAGE, book.open_stage);
    case eContentsOpenType::weapon:
        return Localize::Get(TEXT_NEEDS_WEAPON);
    case eContentsOpenType::guide:
        return Localize::Get(TEXT_NEEDS_GUIDE, Guide::GetProgressText(book.guide_id));
    default:
        return {};
    }
}

} // namespace

void ContentsLocker::OnLoad(const Element& _element)
{
    // An unknown content name makes value() throw, so a misspelling shows up at load.
    m_eContentsType = ParseEnum<eContentsType>(_element.GetString("content", "none")).value();
    OnClick(".", &ContentsLocker::Click);
}

void ContentsLocker::OnEnable()
{
    // The generic parameters let one lambda serve events that pass different arguments, all of
    // which it ignores.
    const auto refresh = [this](auto...) { Refresh(); };
    User::LvChanged().Add({this, refresh});
    User::StageCleared().Add({this, refresh});
    Equip::TypeOpened().Add({this, refresh});
    Guide::ClearStatusChanged().Add({this, refresh});
    SaveBook::Replaced().Add({this, refresh});
    // Catches up with changes that happened while the locker was disabled and not listening.
    Refresh();
}

void ContentsLocker::OnDisable()
{
    // Every event added in OnEnable needs its counterpart here; otherwise its lambda would stay
    // registered with this pointer, and enabling again would add a second one.
    User::LvChanged().RemoveAll(this);
    User::StageCleared().RemoveAll(this);
    Equip::TypeOpened().RemoveAll(this);
    Guide::ClearStatusChanged().RemoveAll(this);
    SaveBook::Replaced().RemoveAll(this);
}

void ContentsLocker::Set(eContentsType _contentsType)
{
    m_eContentsType = _contentsType;
    Refresh();
}

void ContentsLocker::Refresh()
{
    // The label is optional, and a locker without one still shows and hides itself.
    if (m_Text) {
        m_Text->Set(GetCaption(m_eContentsType));
        m_Text->SetActive(!m_Text->Get().empty());
    }
    // Either test is enough to hide the cover.
    SetActive(!ContentsMap::IsOpen(m_eContentsType) && !ContentsMap::IsOpenPassiveSlot(m_eContentsType));
}

void ContentsLocker::Click()
{
    if (const std::string explanation = GetExplanation(m_eContentsType); !explanation.empty())
        Toast::Instance().Show(explanation);
}

} // namespace Kel
