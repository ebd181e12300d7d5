#pragma once

#include "engine/core/Element.h"

namespace Kel::Pack {

/// The form, chords and melody of a <music> element, from which each player's part is written out in ABC.
class Score {
public:
    explicit Score(const Element& _music);

    double Seconds() const;
    /// The tune that a <melody>, <harmony> or <beat> plays.
    std::string WritePart(const Element& _part) const;

private:
    std::string WriteBar(const Element& _part, const Element& _section, size_t _bar) const;

    std::vector<const Element*> m_form;
    std::string m_key;
    int m_tempo = 0;
    int m_beats = 0;
};

/// The tune of a <notes> layer in an effect, moved by some semitones.
std::string WriteNotes(const Element& _notes, int _semitones);

} // namespace Kel::Pack
