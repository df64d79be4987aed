// What the window draws at each of the application's quality levels (the device picks 1, 2 or
// 3 in the main menu; 3 is the default): the lower ones leave out the costlier details.
#pragma once

namespace frontend::desktop {

struct RenderQuality {
    bool patterns;  // the procedural textures' patterns (grass blades, coat dapples, planks)
    bool shadows;   // the blob shadows under the figures
};

RenderQuality RenderQualityFor(int level);

}  // namespace frontend::desktop
