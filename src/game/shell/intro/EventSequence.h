#pragma once

#include "game/data/Table.h"

namespace Kel {

/// The lines of the intro.
class EventSequence : public Table<EventSequence> {
public:
    static constexpr std::string_view FILE_NAME = "EventSequence.csv";

    struct Book {
        int scene = 0;
        int step = 0;
        int text_id = 0;
        KEL_FIELDS(scene, step, text_id)
    };

    /// Empty for a step without a line.
    static std::string GetText(int _scene, int _step);
};

} // namespace Kel
