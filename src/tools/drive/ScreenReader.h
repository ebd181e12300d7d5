#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace Kel {

/// What a player can see of the interface at one moment.
class ScreenReader {
public:
    struct Entry {
        Node* node;
        /// The names of the node and its named ancestors, joined by "/"; "#2" tells equal siblings apart.
        std::string path;
    };

    ScreenReader();

    /// Every shown node that has a name, is a label or is a control, in tree order.
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    /// The nodes whose path ends in the last name of the query and has the others before it, in order.
    std::vector<Entry> FindAll(std::string_view _query) const;
    /// Of several, the one that is not covered. Throws when there is none, or no single one.
    Entry Find(std::string_view _query) const;

    /// A point at which a touch reaches the node, the control that it is part of or the one inside it.
    static std::optional<Vec2> FindTouchPoint(Node& _node);
    /// The labels at and below the node, joined by spaces.
    static std::string GetText(const Node& _node);
    /// Text that overflows or leaves the screen, a missing glyph, an unfilled placeholder; anything but an overlay
    /// that is drawn over the veil of the popup on top; a control that the guide's hand hides.
    std::vector<std::string> FindProblems() const;

private:
    void Collect(Node& _node, const std::string& _parentPath, std::vector<std::string>& _siblingPaths);

    std::vector<Entry> m_entries;
};

} // namespace Kel
