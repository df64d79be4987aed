#include "CreatureLooks.h"

#include <utility>

#include "CreatureFigures.h"
#include "MeshShape.h"
#include "WorldLook.h"

namespace content {

CreatureLook::CreatureLook(CreatureFigure made, engine::Color fur, engine::Color detail)
    : paint{PlainMaterial("EnemyFur", fur), PlainMaterial("EnemyDetail", detail)},
      body(std::move(made)),
      figure(body.skin),
      remains(engine::MakeTemplate(
          "EnemyRemains", [paint = paint, figure = figure](engine::GameObject& root) {
              engine::GameObject& fallen = AddShapeChild(root, "Body", {0, 0.3f, 0}, figure, paint);
              fallen.transform().SetLocalEulerAngles({0, 0, 90});
          })) {}

engine::GameObject& CreatureLook::Attach(engine::GameObject& owner) const {
    return AttachCreatureFigure(owner, body, paint);
}

CreatureLook CreatureLook::Wolf() {
    return {WolfFigure(), {0.46f, 0.46f, 0.50f, 1}, {0.08f, 0.08f, 0.08f, 1}};
}

CreatureLook CreatureLook::Boar() {
    return {BoarFigure(), {0.34f, 0.23f, 0.15f, 1}, {0.95f, 0.92f, 0.82f, 1}};
}

CreatureLook CreatureLook::Fox() {
    return {FoxFigure(), {0.85f, 0.42f, 0.12f, 1}, {0.97f, 0.95f, 0.92f, 1}};
}

CreatureLook CreatureLook::Sheep() {
    return {SheepFigure(), {0.94f, 0.93f, 0.88f, 1}, {0.16f, 0.14f, 0.13f, 1}};
}

}  // namespace content
