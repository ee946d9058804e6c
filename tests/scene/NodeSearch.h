#pragma once

#include <string>
#include <vector>

#include "platform/draw/Label.h"
#include "platform/scene/Node.h"

// Finding what a screen shows by walking its tree, the way a player reads it.
namespace nodesearch {

inline void collectLabels(const engine::Node& root, const std::string& text, std::vector<const engine::Label*>& out)
{
    if (const auto* const label = dynamic_cast<const engine::Label*>(&root); label != nullptr && label->text() == text) {
        out.push_back(label);
    }
    for (const engine::Node* child : root.children()) {
        collectLabels(*child, text, out);
    }
}

// Every label under `root` (itself included) that shows `text`.
inline std::vector<const engine::Label*> labels(const engine::Node& root, const std::string& text)
{
    std::vector<const engine::Label*> found;
    collectLabels(root, text, found);
    return found;
}

// Every label under `root` (itself included), depth first.
inline std::vector<const engine::Label*> allLabels(const engine::Node& root)
{
    std::vector<const engine::Label*> found;
    if (const auto* const label = dynamic_cast<const engine::Label*>(&root)) {
        found.push_back(label);
    }
    for (const engine::Node* child : root.children()) {
        const std::vector<const engine::Label*> under = allLabels(*child);
        found.insert(found.end(), under.begin(), under.end());
    }
    return found;
}

inline int countLabels(const engine::Node& root, const std::string& text)
{
    return static_cast<int>(labels(root, text).size());
}

// The first node of type T under `root`, depth first.
template <class T>
T* findFirst(const engine::Node& root)
{
    for (engine::Node* child : root.children()) {
        if (T* const match = dynamic_cast<T*>(child)) {
            return match;
        }
        if (T* const deeper = findFirst<T>(*child)) {
            return deeper;
        }
    }
    return nullptr;
}

}  // namespace nodesearch
