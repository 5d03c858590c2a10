/*
 * Turns JSON into behaviours and nests them into graphs, patterns and phases. readPhases calls
 * readPhase, which calls readPattern, then readGraph, then makeBehaviour for each entry. The where
 * string grows by a name at each level, so a logged error shows the path to the bad entry. Numeric
 * fields mostly fall back to the value the new object already has, which keeps those defaults in
 * the behaviour classes.
 */
#include "stageworld/content/behaviour_factory.h"

#include "engine/services/log.h"
#include "stageworld/behaviour/entity_animated_behaviours.h"
#include "stageworld/behaviour/entity_move_behaviours.h"
#include "stageworld/content/json_read.h"

namespace sw {

using eng::Json;
using eng::jsonGet;

namespace {

void readAction(const Json& j, EntityAnimatedActionBehaviour& b) {
    b.animationTriggerName = jsonGet(j, "trigger", "");
    b.actionEventIndex = jsonGet(j, "event", 0);
    // At least one loop, so zero or a negative count in the data still plays the action once.
    b.loops = std::max(1, jsonGet(j, "loops", 1));
}

void readPlacement(const Json& j, ObjectPlacement& p) {
    p.canonSocket = jsonGet(j, "socket", "");
    // Only the exact word "position" selects Position; anything else, misspellings included, means
    // Parent.
    p.socketAttachment = jsonGet(j, "attachment", "parent") == "position" ? ObjectPlacement::Attachment::Position
                                                                           : ObjectPlacement::Attachment::Parent;
}

// Shared by the kinds that create an object from a template. T must derive from EntityBehaviour,
// be accepted by readAction, and have placement, objectPrefab and destroyOnEnd members.
template <class T>
std::unique_ptr<EntityBehaviour> instance(const Json& j) {
    auto b = std::make_unique<T>();
    readAction(j, *b);
    readPlacement(j, b->placement);
    b->objectPrefab = jsonGet(j, "template", "");
    b->destroyOnEnd = jsonGet(j, "untilEnd", false);
    return b;
}

}  // namespace

// Builds the object for the kind first and fills the fields common to all kinds at the end.
// Returns null for an unknown or absent kind, so callers must check before use.
std::unique_ptr<EntityBehaviour> makeBehaviour(const Json& j, const std::string& where) {
    const std::string kind = jsonGet(j, "kind", "");
    std::unique_ptr<EntityBehaviour> out;
    if (kind == "follow") {
        auto b = std::make_unique<EntityFollowBehaviour>();
        // A pair here, one factor per axis, while the other kinds that read this key take a single
        // number.
        b->speedMultiplier = json_read::vec2(j, "speedMultiplier", b->speedMultiplier);
        out = std::move(b);
    } else if (kind == "moveRandom") {
        auto b = std::make_unique<EntityMoveRandomBehaviour>();
        // Held at 0.01 or more, so a zero or negative interval from the data never reaches the
        // behaviour.
        b->decisionTime = std::max(0.01f, json_read::number(j, "decisionTime", b->decisionTime));
        b->speedMultiplier = json_read::number(j, "speedMultiplier", b->speedMultiplier);
        out = std::move(b);
    } else if (kind == "moveInArea") {
        auto b = std::make_unique<EntityMoveInAreaBehaviour>();
        b->minPos = json_read::vec2(j, "min", b->minPos);
        b->maxPos = json_read::vec2(j, "max", b->maxPos);
        out = std::move(b);
    } else if (kind == "avoid") {
        auto b = std::make_unique<EntityAvoidBehaviour>();
        b->speedMultiplier = json_read::number(j, "speedMultiplier", b->speedMultiplier);
        b->minDistance = json_read::number(j, "minDistance", b->minDistance);
        out = std::move(b);
    } else if (kind == "action") {
        auto b = std::make_unique<EntityAnimatedActionBehaviour>();
        readAction(j, *b);
        out = std::move(b);
    } else if (kind == "instance") {
        out = instance<EntityAnimatedSpawn>(j);
    } else if (kind == "shooter") {
        out = instance<EntityAnimatedShooter>(j);
    } else if (kind == "spawn") {
        out = instance<EntityAnimatedSpawnBehaviour>(j);
    } else if (kind == "attack") {
        // Not built through instance(): the prefab comes from "cannon" instead of "template", and
        // "untilEnd" is not read.
        auto b = std::make_unique<EntityAnimatedAttackBehaviour>();
        readAction(j, *b);
        readPlacement(j, b->placement);
        b->canonPrefab = jsonGet(j, "cannon", "");
        out = std::move(b);
    } else {
        // With the path built by the callers this reads like: boss 'X'/Phase/name: unknown
        // behaviour kind 'foo'.
        eng::Log::error(where + ": unknown behaviour kind '" + kind + "'");
        return nullptr;
    }
    // An unnamed behaviour is called after its kind.
    out->name = jsonGet(j, "name", kind);
    out->enabled = jsonGet(j, "enabled", true);
    out->setControlSelf(jsonGet(j, "controlSelf", false));
    return out;
}

void readGraph(const Json& j, EntityBehaviourGraph& graph, const std::string& where) {
    // Read before the behaviours, because the name becomes part of the path passed to
    // makeBehaviour.
    graph.name = jsonGet(j, "name", graph.name);
    graph.m_isSequence = jsonGet(j, "sequence", false);
    // Cleared before the checks below, so a graph filled a second time does not keep old
    // behaviours, and one without a "behaviours" array ends up empty.
    graph.m_behaviours.clear();
    auto it = j.is_object() ? j.find("behaviours") : j.end();
    if (!j.is_object() || it == j.end() || !it->is_array()) return;
    for (const Json& b : *it)
        if (auto made = makeBehaviour(b, where + "/" + graph.name)) graph.m_behaviours.push_back(std::move(made));
}

Pattern readPattern(const Json& j, const std::string& where) {
    Pattern p;
    // A Pattern is read as a graph, with its time added on top; an absent time keeps the class
    // default.
    readGraph(j, p, where);
    p.time_ = json_read::number(j, "time", p.time_);
    return p;
}

// Each field is optional. Without a "patterns" array the phase is still returned, with an empty
// pattern list.
Phase readPhase(const Json& j, const std::string& where) {
    Phase ph;
    ph.name = jsonGet(j, "name", "Phase");
    ph.lifePercentage = json_read::number(j, "lifePercentage", ph.lifePercentage);
    ph.time_ = json_read::number(j, "time", ph.time_);
    ph.randomPhase = jsonGet(j, "random", false);
    if (j.is_object())
        if (auto it = j.find("patterns"); it != j.end() && it->is_array())
            for (const Json& p : *it) ph.patterns.push_back(readPattern(p, where + "/" + ph.name));
    return ph;
}

// Keeps the order of the array. Anything but an array, such as an absent field, gives no phases
// and no error.
std::vector<Phase> readPhases(const Json& j, const std::string& where) {
    std::vector<Phase> out;
    if (!j.is_array()) return out;
    for (const Json& p : j) out.push_back(readPhase(p, where));
    return out;
}

}  // namespace sw
