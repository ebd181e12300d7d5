#pragma once

#include "engine/scene/Component.h"

namespace Kel {

/// Builds nodes from the XML files in content/layouts. The format is described in docs/layouts.md.
class Layout {
public:
    /// Builds the layout as the parent's last child (by default at the top of the scene) and activates it, unless its
    /// root is hidden. The path has no extension: "Popup/PopupOK". Throws for a mistake in the layout.
    static Node& Instantiate(std::string_view _path, Node* _parent = nullptr);
    template <class T>
    static T& Instantiate(std::string_view _path, Node* _parent = nullptr)
    {
        return Instantiate(_path, _parent).As<T>();
    }

    /// Decodes ahead, on other threads, the pictures that the layout names, for one that a wait comes before: its first
    /// frame then takes them ready. Those that no frame draws soon are let go.
    static void PrepareArt(std::string_view _path);
    /// The paths of all layouts that can be instantiated, which leaves out the theme and the pieces.
    static std::vector<std::string> List();
    /// Gives a path its layout from a text instead of a file.
    static void Define(std::string _path, std::string_view _xml);

private:
    friend class Node;

    /// Builds and binds a subtree, and leaves it to the caller to activate it.
    static Node& Build(const Element& _element, Node& _parent);
    static void BuildInto(Node& _node, const Element& _element);
};

} // namespace Kel
