// The pieces of a UI effect (confetti, flying coins): copies of one template, made
// once under the effect's object, switched off until the effect shows them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace zc {

/// Grows `pieces` to `count` copies of `piece` below `parent`; each item has a GameObjectRef `object`.
template <class Item>
void MakePieces(std::vector<Item>& pieces, int count, const std::string& piece, Transform& parent) {
    while (static_cast<int>(pieces.size()) < count) {
        GameObject* object = Instantiate(piece, &parent);
        if (!object) return;
        object->SetActive(false);
        pieces.push_back(Item{object->Ref()});
    }
}

} // namespace zc
