// Free mode's projectiles: the short-lived objects every attack and skill fires, each with a
// trigger sphere, a body the motion behaviour makes kinematic, the bullet status that carries
// its damage, and its motion. The horse's combo, its three skills (the stamping shock
// wave, the whinny that heals the herd, the call of its foal), the foal's own kick, and the
// enemies' bites, tusks and the fox's fire. Also the floating number the hits and heals show
// and the spark a kick throws off.
#pragma once

#include "engine/Template.h"
#include "graphics/Material.h"

namespace content {

struct FreeShots {
    // Each hit of the horse's combo (two kicks and a bite): a short thrust ahead of it.
    static engine::TemplateRef Kick();
    // Skills: a shock wave round the horse, an area heal of the herd, the foal called as a pet
    // (`pet`: what comes).
    static engine::TemplateRef StampWave();
    // The wave's core round the horse and the shards of its outer ring (radii, metres). Eight
    // shards overlap along the ring (2.75 m apart, 3 m across), so the ring has no gap an
    // enemy could stand in; the parts are one blow, so an enemy they share is struck once.
    static constexpr float kStampCore = 2, kStampShard = 1.5f, kStampShardRing = 3.5f;
    static constexpr int kStampShards = 8;
    static engine::TemplateRef Whinny();
    static engine::TemplateRef CallFoal(engine::TemplateRef pet);
    // A foal's kick, fired by the ally AI.
    static engine::TemplateRef FoalKick();
    // The enemies' melee: a short snap ahead (wolves' bites, boars' tusks).
    static engine::TemplateRef Snap();
    // The fox's skill: a ball of fire that hovers `kFoxFireHover` seconds, then flies a little
    // way; it singes the ground where it meets a wall (`Scorch`) and bursts there (`FireBurst`),
    // hurting whoever stands within 3 m.
    static engine::TemplateRef FoxFire();
    static constexpr float kFoxFireHover = 0.4f;
    static engine::TemplateRef FireBurst();
    static engine::TemplateRef Scorch();

    // The number over a character that a hit or a heal shows.
    static engine::TemplateRef Popup();
    // A spark thrown off where a kick lands; it falls and goes.
    static engine::TemplateRef Spark();
};

}  // namespace content
