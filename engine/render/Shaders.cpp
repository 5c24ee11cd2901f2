#include "engine/render/Shaders.h"

#include <string>

namespace engine::Shaders {

// Lighting and fog per vertex, folded into one colour (or a factor and an offset around the
// texture): the game's meshes are low-poly and flat-coloured, and every varying and every
// fragment instruction is what a software rasteriser pays for. TEXTURED and TWO_SIDED are
// defined per variant.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec3 iNormal0;
layout(location = 11) in vec3 iNormal1;
layout(location = 12) in vec3 iNormal2;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
#ifdef TEXTURED
out vec2 vUv;
out vec4 vMul;  // lit colour under fog, alpha
out vec3 vAdd;  // emission and fog, added after the texture
#ifdef TWO_SIDED
out vec3 vBackMul;
#endif
#else
out vec4 vColor;
#ifdef TWO_SIDED
out vec3 vBackColor;
#endif
#endif
vec3 Shade(vec3 n) {
    if (!uLit) {
        return vec3(1.0);
    }
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uLightColor * diffuse;
}
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec4 base = aColor * iColor;
    float d = distance(world.xyz, uCameraPosition);
    float clear = uFog ? clamp((uFogRange.y - d) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0)
                       : 1.0;
    vec3 add = iEmission.rgb * clear + uFogColor * (1.0 - clear);
    vec3 front = base.rgb * Shade(n) * clear;
    if (uLit) {
        // A sky-tinted rim on the silhouette gives figures an edge against the snow; faces
        // that look up (the ground) keep little of it.
        float facing = max(dot(n, normalize(uCameraPosition - world.xyz)), 0.0);
        float rim = pow(1.0 - facing, 3.0) * (1.0 - 0.85 * max(n.y, 0.0));
        front += uAmbientSky * (0.45 * rim * clear);
    }
#ifdef TEXTURED
    vUv = aUv;
    vMul = vec4(front, base.a);
    vAdd = add;
#ifdef TWO_SIDED
    vBackMul = base.rgb * Shade(-n) * clear;
#endif
#else
    vColor = vec4(front + add, base.a);
#ifdef TWO_SIDED
    vBackColor = base.rgb * Shade(-n) * clear + add;
#endif
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
#ifdef TEXTURED
in vec2 vUv;
in vec4 vMul;
in vec3 vAdd;
#ifdef TWO_SIDED
in vec3 vBackMul;
#endif
uniform sampler2D uTexture;
#else
in vec4 vColor;
#ifdef TWO_SIDED
in vec3 vBackColor;
#endif
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 t = texture(uTexture, vUv);
#ifdef TWO_SIDED
    vec3 mul = gl_FrontFacing ? vMul.rgb : vBackMul;
#else
    vec3 mul = vMul.rgb;
#endif
    fragColor = vec4(t.rgb * mul + vAdd, t.a * vMul.a);
#else
#ifdef TWO_SIDED
    fragColor = gl_FrontFacing ? vColor : vec4(vBackColor, vColor.a);
#else
    fragColor = vColor;
#endif
#endif
}
)";

std::string WithDefines(std::string_view source, std::span<const char* const> defines) {
    const std::size_t versionEnd = source.find('\n') + 1;  // #version must stay first
    std::string text(source.substr(0, versionEnd));
    for (const char* name : defines) {
        text += "#define ";
        text += name;
        text += '\n';
    }
    text += source.substr(versionEnd);
    return text;
}

// The gradient is linear in the window's height, so the vertices carry it and the rasteriser
// interpolates it: cheaper per pixel on a software rasteriser than working it out from
// gl_FragCoord.
const char* const kSkyVertex = R"(#version 300 es
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 vColor;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vColor = mix(uBottom, uTop, p.y * 0.5 + 0.5);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 4) in vec4 iPositionSize;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = iPositionSize.xyz + (aCorner.x * uRight + aCorner.y * uUp) * iPositionSize.w;
    vCorner = aCorner * 2.0;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.6, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

const char* const kLineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kLineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One variant per kind of graphic (SOLID, COVERAGE or GRAY_SCALE defined, or none: texture ×
// colour) rather than a uniform branch, which a software rasteriser runs in full for every
// pixel; a plain rectangle reads no texture at all.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if defined(SOLID)
    fragColor = vColor;
#elif defined(COVERAGE)
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#elif defined(GRAY_SCALE)
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
#else
    fragColor = texture(uTexture, vUv) * vColor;
#endif
}
)";

}  // namespace engine::Shaders
