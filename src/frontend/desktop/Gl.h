// The OpenGL 3.3 core functions, straight from the system's libGL (Mesa on Debian). Only this
// header includes the GL declarations, so that none of SDL's or ImGui's loaders clash with them.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
