/*
 * Assembles a boss on an existing object from its JSON parameters. The shared enemy base and the
 * sockets come first, then the boss component, its own numbers, and last the patterns and phases
 * read by the behaviour factory. The component is wired to the animator and body object that
 * addEnemyBase returned, so that call has to come before it.
 */
#include "stageworld/content/boss_templates.h"

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/scene/scene_object.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/behaviour_factory.h"
#include "stageworld/content/json_read.h"
#include "stageworld/content/template_parts.h"
#include "stageworld/enemies/a_boss.h"

namespace sw {

using eng::Json;
using eng::jsonGet;

void buildBoss(eng::SceneObject& root, const Json& p, const eng::AnimatorLibrary& animators) {
    template_parts::Body body = template_parts::addEnemyBase(root, p, animators);
    template_parts::addSockets(root, p);
    // An absent kind counts as "basic"; any other word gives a plain ABoss.
    ABoss& boss = jsonGet(p, "kind", "basic") == "basic" ? root.addComponent<BasicBoss>() : root.addComponent<ABoss>();
    boss.m_startAngle = 270;  // bosses come down from the top
    // Set ahead of readEnemyFields, so whatever that call writes wins over these starting values.
    boss.m_baseCoins = 20;
    template_parts::readEnemyFields(boss, p);
    boss.m_animator = body.animator;
    boss.m_bossAnimator = body.animator;
    boss.bodytransform = body.object;
    boss.m_distToStop = json_read::number(p, "distToStop", boss.m_distToStop);
    boss.m_spawnOnDeath = jsonGet(p, "spawnOnDeath", "");
    // The boss is held as an ABoss here, so the cast finds out whether the movement fields exist.
    if (BasicBoss* basic = dynamic_cast<BasicBoss*>(&boss)) {
        basic->m_movingTime = json_read::number(p, "movingTime", basic->m_movingTime);
        basic->m_moveRange = json_read::number(p, "moveRange", basic->m_moveRange);
        basic->m_moveSpeed = json_read::number(p, "moveSpeed", basic->m_moveSpeed);
    }
    // The root of the path that the behaviour factory puts in its error messages.
    const std::string where = "boss '" + root.name() + "'";
    if (auto it = p.find("startingPattern"); it != p.end() && it->is_object())
        boss.m_startingPattern = readPattern(*it, where + "/start");
    boss.m_phases = readPhases(json_read::field(p, "phases"), where);
}

}  // namespace sw
