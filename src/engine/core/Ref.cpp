/*
 * Hands each Object a slot and a generation, and ends its identity by raising the slot's
 * generation, which makes older Refs test false.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace Kel {

namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

/// Never freed, since objects with static lifetime retire after everything else has gone.
Slots& GetSlots()
{
    static Slots* slots = new Slots;
    return *slots;
}

} // namespace

Object::Object()
{
    Slots& slots = GetSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that IsAlive reads is renewed.
        m_generations = slots.generations.data();
    }
    m_identity = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Object::~Object()
{
    Retire();
}

void Object::Retire()
{
    // A class may retire early and the destructor does so again; the slot must be handed back only
    // once.
    if (!m_identity.IsAlive())
        return;
    ++m_generations[m_identity.slot];
    GetSlots().unused.push_back(m_identity.slot);
}

void ThrowDeadReference()
{
    throw std::logic_error("A reference was used that is empty or whose object is gone");
}

} // namespace Kel
