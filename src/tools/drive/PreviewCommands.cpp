/*
 * Puts layouts, animation clips and effects on screen by themselves, so that they can be looked
 * at. Each command builds its preview through Replace, which removes the one before, and then
 * steps the driver so that the new nodes are laid out and drawn in their current state. The
 * preview stays up until the next of these commands.
 */
#include "engine/animation/Figure.h"
#include "engine/animation/FigureLibrary.h"
#include "engine/animation/Particles.h"
#include "engine/records/Format.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "game/ui/popups/Popup.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

constexpr int FILM_FRAMES = 6;

/// What the last of these commands put up.
Ref<Node> preview;

Node& Replace(std::string_view _xml)
{
    // The old tree goes at once, so two previews never stand together, and the shared name
    // "Preview" can then be defined anew.
    if (preview)
        preview->DestroyNow();
    Layout::Define("Preview", _xml);
    return *(preview = &Layout::Instantiate("Preview"));
}

void ShowLayout(Driver& _driver, CommandArguments& _arguments, Json&)
{
    const std::string_view path = _arguments.TakeWord();
    // Layouts under "Scene/" get a plain node as parent; all others get a canvas.
    Node& frame = Replace(path.starts_with("Scene/") ? "<node/>" : "<canvas/>");
    Node& node = Layout::Instantiate(path, &frame);
    node.SetActive(true);
    if (Popup* popup = node.GetComponent<Popup>())
        popup->Show();
    _driver.Step();
}

/// A row for each clip: the same figure six times, each stopped further on.
void ShowFilm(Driver& _driver, CommandArguments& _arguments, Json&)
{
    const Rig& rig = FigureLibrary::GetRig(_arguments.TakeWord());
    std::vector<const Clip*> clips;
    while (!_arguments.IsEmpty())
        if (!clips.emplace_back(FindClip(rig.clips, _arguments.TakeWord())))
            throw std::out_of_range("the rig has no such clip");

    const float cell = Screen::Size().x / FILM_FRAMES;
    std::string cells;
    for (const Clip* clip : clips)
        cells += Format(
            R"(<node repeat="{0}"><figure name="Frame" rig="{1}" play="{2}" at="bottom" size="0" y="24" scale="{3}"/>)"
            R"(<text literal="{2} $i" style="caption" at="bottom"/></node>)",
            FILM_FRAMES, rig.name, clip->name, cell * 0.6f / rig.boxSize.y);
    Node& film = Replace(Format(
        R"(<canvas order="2000"><fill color="#3d5a94"/><grid at="top" w="fill" columns="{0}" cell="0 {1}">{2}</grid></canvas>)",
        FILM_FRAMES, cell, cells));

    _driver.Step();
    int index = 0;
    for (Node* frame : film.FindAll("Frame")) {
        // Frames are counted through row by row: index 8 is the second clip, pose 2.
        const Clip& clip = *clips[index / FILM_FRAMES];
        Animator& animator = frame->As<Figure>().GetAnimator();
        animator.Play(clip.name);
        // Speed is chosen so that the single step below carries each figure to the middle of its
        // sixth of the clip. For a clip of 1.2 seconds, pose 2 lands at 1.2 * 2.5 / 6 = 0.5
        // seconds.
        animator.Speed = clip.length * (static_cast<float>(index++ % FILM_FRAMES) + 0.5f) / FILM_FRAMES / Clock::STEP;
    }
    _driver.Step();
    // Speed zero holds the poses while the game runs on.
    for (Animator* animator : film.GetComponentsInChildren<Animator>())
        animator->Speed = 0;
}

void ShowEffect(Driver& _driver, CommandArguments& _arguments, Json&)
{
    Replace(
        Format(R"(<canvas order="2000"><fill color="#27305e"/><effect play="{0}"/></canvas>)", _arguments.TakeWord()));
    _driver.Run(_arguments.TakeNumber());
}

const bool ARE_REGISTERED[] = {
    Driver::Register("layout PATH", &ShowLayout),
    Driver::Register("film RIG CLIP...", &ShowFilm),
    Driver::Register("effect NAME SECONDS", &ShowEffect),
};

} // namespace

} // namespace Kel
