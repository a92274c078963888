// The bits per channel, depth and stencil an application asks of its GL context.
#pragma once

namespace engine {

struct GLContextAttrs {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
};

}  // namespace engine
