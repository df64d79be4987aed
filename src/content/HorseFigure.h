// The horse's figure, made by the figure generator (FigureRig.h): a skeleton of hips, spine,
// chest, two neck bones, head, three tail bones and four bones a leg (shoulder or hip, elbow
// or stifle, knee or hock, fetlock), and a skin around it: a barrel body tapering to chest and
// quarters, an arched neck, a head with muzzle, nostrils, eyes and ears, legs with knees, hocks,
// fetlocks and hooves. It stands on its origin and faces +z; a GaitRig on it walks, trots,
// canters and gallops with the pace of whatever carries it. The horse, the mate, the opponents
// and the foal (smaller, on longer legs) share it; the tack (HorseLooks.h) is made to its shape.
#pragma once

#include "FigureRig.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"

namespace content {

// A grown horse, about 1.6 m at the withers; its parts get their coat where a copy is attached.
engine::TemplateRef HorseFigureTemplate();
// A foal: the same horse on legs half as long again for its size; drawn at 0.6 its legs are
// about 90 % of a grown horse's.
engine::TemplateRef FoalFigureTemplate();

// The grown horse's bones; the tack and the rider are weighted to them.
const Skeleton& HorseSkeleton();
// A horse's bones on legs `legs` times as long, and its skin (body, neck, head, legs and
// hooves), made afresh; the templates above make them once.
Skeleton HorseSkeleton(float legs);
graphics::MeshRef HorseSkin(const Skeleton& skeleton, float legs);

// Bone numbers in HorseSkeleton.
enum HorseBone { kHips = 0, kSpine, kChest, kNeck1, kNeck2, kHead, kTail1, kTail2, kTail3 };

// A copy as a child of `owner`, at its feet, scaled by `scale` and drawn in `coat`.
engine::GameObject& AttachHorseFigure(engine::GameObject& owner, const engine::TemplateRef& figure,
                                      float scale, const graphics::MaterialRef& coat);

}  // namespace content
