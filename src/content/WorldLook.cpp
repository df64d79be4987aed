#include "WorldLook.h"

#include <memory>
#include <string>

namespace content {

graphics::MaterialRef PlainMaterial(std::string name, engine::Color color) {
    auto material = std::make_shared<graphics::Material>();
    material->name = std::move(name);
    material->color = color;
    return material;
}

WorldLook WorldLook::Make() {
    return {
        .grass = PlainMaterial("Grass", {0.36f, 0.62f, 0.24f, 1}),
        .rock = PlainMaterial("Rock", {0.52f, 0.50f, 0.47f, 1}),
        .coat = PlainMaterial("Coat", {0.45f, 0.28f, 0.16f, 1}),
        .foalCoat = PlainMaterial("FoalCoat", {0.78f, 0.62f, 0.44f, 1}),
        .hay = PlainMaterial("Hay", {0.86f, 0.74f, 0.36f, 1}),
        .marker = PlainMaterial("Marker", {0.95f, 0.35f, 0.25f, 1}),
        .sky = PlainMaterial("Sky", {0.58f, 0.76f, 0.95f, 1}),
        .water = PlainMaterial("Water", {0.22f, 0.46f, 0.78f, 1}),
        .sand = PlainMaterial("Sand", {0.86f, 0.80f, 0.58f, 1}),
        .wood = PlainMaterial("FenceWood", {0.70f, 0.56f, 0.38f, 1}),
        .bark = PlainMaterial("Bark", {0.40f, 0.27f, 0.15f, 1}),
        .leaves = PlainMaterial("Leaves", {0.28f, 0.55f, 0.20f, 1}),
    };
}

void ApplySkyAndFog(graphics::RenderSettings& settings, const WorldLook& look) {
    graphics::Fog fog;
    fog.enabled = true;
    fog.color = {0.78f, 0.85f, 0.92f, 1};
    fog.mode = graphics::FogMode::Linear;
    // Linear fog grows evenly between start and end: nothing up to 40, half at 100, full from 160.
    fog.start = 40;
    fog.end = 160;
    settings.SetFog(fog);
    settings.SetSkybox(look.sky);
    settings.SetAmbientLight({0.42f, 0.40f, 0.36f, 1});
}

}  // namespace content
