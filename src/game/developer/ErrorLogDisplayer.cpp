#include "game/developer/ErrorLogDisplayer.h"

#include "engine/device/DeviceStore.h"
#include "engine/records/Format.h"
#include "engine/scene/Layout.h"
#include "engine/text/RichText.h"
#include "game/core/Settings.h"
#include <fstream>

namespace Kel {

KEL_COMPONENT(ErrorLogDisplayer)

namespace {

/// An error that repeats every frame must not make the label grow without end. The file still gets them all.
constexpr size_t MOST_SHOWN_BYTES = 8000;

} // namespace

ErrorLogDisplayer& ErrorLogDisplayer::Install()
{
    return Layout::Instantiate<ErrorLogDisplayer>("Developer/ErrorLog");
}

void ErrorLogDisplayer::OnLoad(const Element&)
{
    OnClick("Close", &ErrorLogDisplayer::ClickX);
}

void ErrorLogDisplayer::OnCreate()
{
    GetNode().SetPersistent();
    Log::ErrorLogged().Add({this, &ErrorLogDisplayer::Record});
    m_text->Set(Format("<color=#ffffffff>ver {0}</color>\n\n", Settings::VERSION));
}

void ErrorLogDisplayer::OnDisable()
{
    Log::ErrorLogged().RemoveAll(this);
}

void ErrorLogDisplayer::Record(std::string_view _message)
{
    // An error carries its place in its message, so the line for a stack trace stays empty.
    const std::string entry = Format("{0}\n\n", _message);
    m_canvas->SetActive(true);
    if (m_text->Get().size() < MOST_SHOWN_BYTES)
        m_text->Set(m_text->Get() + EscapeRichText(entry));

    // A write that fails is ignored: reporting it would only lead back here.
    if (!DeviceStore::Folder().empty())
        std::ofstream(DeviceStore::Folder() + "/crashlog.txt", std::ios::app) << entry;
}

void ErrorLogDisplayer::ClickX()
{
    m_canvas->SetActive(false);
    m_text->Set("");
}

} // namespace Kel
