/*
 * Holds the GLSL of each shader family as text and hands it out by name. Common text goes in front
 * of both stages, and the lighting text is joined in front of the lit, terrain and water
 * fragments, so helpers are declared before their use. Those three and the shadow family share one
 * vertex stage, so a change to its outputs must suit all of their fragments. In the lit scene
 * shaders, colours become linear on input, are shaded and hazed, and return to display space as
 * the last step.
 */
#include "Engine/Rendering/ShaderSources.h"

#include <map>

// The shaders live with the code that feeds them: every uniform they read is set in the renderer
// next door, and a shader and its caller change together.

namespace Engine::ShaderSources {

namespace {

// SkyColor serves the sky, the haze and the water's reflections, so a change to it keeps the three
// in step; it expects a unit direction. Haze is zero up to uHazeStart and then grows with the
// square of the distance: with start 50 and density 0.01, a point 150 away has depth 1 and is 63%
// haze. In ToDisplay a linear 3 comes to 1.0 before the 1.18 gain, so output reaches full white
// near 2.16. Fbm's five amplitudes add up to 0.97, the ceiling that cloud and grass thresholds
// work against.
const std::string common = R"(
uniform vec3 uCameraPosition;
uniform float uTime;
uniform vec3 uSunDirection;   // the way sunlight travels
uniform vec3 uSunColor;       // linear, times intensity
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uHazeDensity;
uniform float uHazeStart;

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

// A soft shoulder keeps the warm sun from clipping to white, then back to display space.
vec3 ToDisplay(vec3 c)
{
    c = max(c, vec3(0.0));
    c = c * (1.0 + c / 9.0) / (1.0 + c);
    return pow(c * 1.18, vec3(1.0 / 2.2));
}

float Hash(vec2 p)
{
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

float ValueNoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = Hash(i);
    float b = Hash(i + vec2(1.0, 0.0));
    float c = Hash(i + vec2(0.0, 1.0));
    float d = Hash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

float Fbm(vec2 p)
{
    float sum = 0.0;
    float amplitude = 0.5;
    for (int i = 0; i < 5; ++i) {
        sum += amplitude * ValueNoise(p);
        p = p * 2.03 + vec2(17.1, 9.7);
        amplitude *= 0.5;
    }
    return sum;
}

vec3 SkyColor(vec3 direction)
{
    float h = direction.y;
    vec3 color = mix(uSkyHorizon, uSkyZenith, pow(clamp(h, 0.0, 1.0), 0.55));
    color = mix(color, uSkyHorizon * 0.92, clamp(-h * 3.0, 0.0, 1.0));
    float toSun = max(dot(direction, -uSunDirection), 0.0);
    color += uSunColor * (0.06 * pow(toSun, 6.0) + 0.12 * pow(toSun, 64.0));
    return color;
}

// Distant things fade toward the sky behind them, lowered toward the horizon, where haze is thickest.
vec3 ApplyHaze(vec3 color, vec3 worldPosition)
{
    vec3 toPoint = worldPosition - uCameraPosition;
    float distance = length(toPoint);
    float depth = max(distance - uHazeStart, 0.0) * uHazeDensity;
    float amount = 1.0 - exp(-depth * depth);
    vec3 direction = toPoint / max(distance, 1e-4);
    direction.y = direction.y * 0.35;
    return mix(color, SkyColor(normalize(direction)), amount);
}
)";

const std::string lighting = R"(
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;   // 0 with no shadow map

// Each tap compares four texels and blends them, so four taps make a soft edge.
const vec2 shadowTaps[4] = vec2[4](vec2(-0.94, -0.40), vec2(0.95, -0.77), vec2(-0.39, 0.85), vec2(0.54, 0.92));

float SunShadow(vec3 worldPosition, vec3 normal)
{
    if (uShadowStrength <= 0.0)
        return 1.0;
    vec4 projected = uShadowMatrix * vec4(worldPosition + normal * 0.08, 1.0);
    vec3 p = projected.xyz / projected.w * 0.5 + 0.5;
    vec2 edge = min(p.xy, 1.0 - p.xy);
    if (min(edge.x, edge.y) <= 0.0 || p.z >= 1.0)
        return 1.0;
    float texel = 1.0 / float(textureSize(uShadowMap, 0).x);
    float lit = 0.0;
    for (int i = 0; i < 4; ++i)
        lit += texture(uShadowMap, vec3(p.xy + shadowTaps[i] * texel * 1.2, p.z - 0.0015));
    lit /= 4.0;
    // Shadows fade out toward the edge of the covered area instead of stopping at a line.
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    return mix(1.0, lit, fade * uShadowStrength);
}

vec3 Shade(vec3 albedo, vec3 normal, vec3 worldPosition, float occlusion, float shadow)
{
    float facing = dot(normal, -uSunDirection);
    float wrapped = clamp((facing + 0.25) / 1.25, 0.0, 1.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) * occlusion;
    vec3 direct = uSunColor * wrapped * shadow * mix(0.6, 1.0, occlusion);
    return albedo * (ambient + direct);
}
)";

// The instance matrix fills attribute locations 6 to 9, one per column, and replaces uModel under
// INSTANCED. Bone 2 reads texels 8 to 11 of the first row of uBones. Dividing by the weight total
// lets weights that don't add up to one still work, and a vertex without weights stays where the
// mesh has it. Alpha passes through unconverted because the families read it differently: as
// opacity or occlusion in lit, as depth in water.
const std::string meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat4 aInstance;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;  // scale in xy, offset in zw

#ifdef SKINNED
uniform highp sampler2D uBones;  // four texels a bone, the columns of its skinning matrix

mat4 Bone(float index)
{
    int column = int(index) * 4;
    return mat4(texelFetch(uBones, ivec2(column, 0), 0), texelFetch(uBones, ivec2(column + 1, 0), 0),
        texelFetch(uBones, ivec2(column + 2, 0), 0), texelFetch(uBones, ivec2(column + 3, 0), 0));
}
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main()
{
#ifdef INSTANCED
    mat4 model = aInstance;
#else
    mat4 model = uModel;
#endif
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    float total = aWeights.x + aWeights.y + aWeights.z + aWeights.w;
    if (total > 1e-4) {
        mat4 skin = (Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z
            + Bone(aBones.w) * aWeights.w) / total;
        local = skin * local;
        normal = mat3(skin) * normal;
    }
#endif
    vec4 world = model * local;
    vWorld = world.xyz;
    vNormal = mat3(model) * normal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = vec4(ToLinear(aColor.rgb), aColor.a);
    gl_Position = uViewProjection * world;
}
)";

// uColor is already linear, so only the texel goes through ToLinear. With OCCLUSION, vertex alpha
// dims the light and no longer touches opacity, even if VERTEX_COLOR is set too. The normal is
// flipped on back faces so that both sides of a thin surface are lit from their own side. UNLIT
// skips Shade but still gets haze unless NO_FOG is set.
const std::string litFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform vec4 uColor;     // linear
uniform sampler2D uTexture;
uniform float uReceiveShadows;

out vec4 fragColor;

void main()
{
    vec4 texel = texture(uTexture, vUv);
    vec4 albedo = uColor * vec4(ToLinear(texel.rgb), texel.a);
    float occlusion = 1.0;
#ifdef VERTEX_COLOR
    albedo.rgb *= vColor.rgb;
#endif
#ifdef OCCLUSION
    occlusion = vColor.a;
#elif defined(VERTEX_COLOR)
    albedo.a *= vColor.a;
#endif
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing)
        normal = -normal;
#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    float shadow = uReceiveShadows > 0.5 ? SunShadow(vWorld, normal) : 1.0;
    vec3 color = Shade(albedo.rgb, normal, vWorld, occlusion, shadow);
#endif
#ifndef NO_FOG
    color = ApplyHaze(color, vWorld);
#endif
#ifdef UNLIT
    // Unlit colours come out as they were given, without the lit surfaces' tone curve.
    fragColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), albedo.a);
#else
    fragColor = vec4(ToDisplay(color), albedo.a);
#endif
}
)";

// Noise is taken from world x and z, so the pattern doesn't depend on the mesh's UVs, which serve
// the splat map alone. The wobble stays within 0.25 either way: a splat value of 0 never reaches
// the lower thresholds of 0.25 and 0.3, and a value of 1 never drops below the upper ones.
// Unpainted ground therefore stays pure grass; widening the wobble would break this. Dirt is mixed
// after sand and covers it where both are full. Splat alpha 0 darkens the ground to 0.4.
const std::string terrainFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;   // splat: r dirt, g sand, b darker grass, a 1 less shade (woods, mud)
uniform vec4 u_grassLight;
uniform vec4 u_grassDark;
uniform vec4 u_grassWarm;
uniform vec4 u_dirt;
uniform vec4 u_sand;
uniform float uReceiveShadows;

out vec4 fragColor;

void main()
{
    vec4 splat = texture(uTexture, vUv);
    vec2 ground = vWorld.xz;
    float broad = Fbm(ground * 0.018);
    float patches = ValueNoise(ground * 0.11);
    float fine = ValueNoise(ground * 1.7) * 0.5 + ValueNoise(ground * 4.3) * 0.5;
    vec3 grass = mix(ToLinear(u_grassDark.rgb), ToLinear(u_grassLight.rgb), smoothstep(0.3, 0.7, broad));
    grass = mix(grass, ToLinear(u_grassWarm.rgb), smoothstep(0.6, 0.9, patches) * 0.55);
    grass = mix(grass, ToLinear(u_grassDark.rgb), splat.b);
    grass *= 0.9 + 0.2 * fine;
    vec3 dirt = ToLinear(u_dirt.rgb) * (0.88 + 0.24 * fine);
    vec3 sand = ToLinear(u_sand.rgb) * (0.94 + 0.12 * fine);
    // Noise in the weights gives roads and banks soft, uneven edges.
    float wobble = (patches - 0.5) * 0.35 + (fine - 0.5) * 0.15;
    vec3 albedo = mix(grass, sand, smoothstep(0.25, 0.75, splat.g + wobble));
    albedo = mix(albedo, dirt, smoothstep(0.3, 0.7, splat.r + wobble));
    albedo *= 1.0 - 0.6 * (1.0 - splat.a);
    vec3 normal = normalize(vNormal);
    float shadow = uReceiveShadows > 0.5 ? SunShadow(vWorld, normal) : 1.0;
    vec3 color = Shade(albedo, normal, vWorld, 1.0, shadow);
    fragColor = vec4(ToDisplay(ApplyHaze(color, vWorld)), 1.0);
}
)";

const std::string waterFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;   // alpha: depth below the surface, in units

uniform vec4 uColor;        // shallow tint, linear
uniform vec4 u_deepColor;
uniform float uReceiveShadows;

out vec4 fragColor;

// The slope of a few travelling waves and drifting ripples.
vec2 WaveSlope(vec2 p, float t)
{
    vec2 slope = vec2(0.0);
    const vec3 waves[4] = vec3[4](vec3(0.8, 0.6, 0.21), vec3(-0.5, 0.85, 0.33), vec3(0.2, -0.98, 0.57),
        vec3(-0.9, -0.3, 0.9));
    for (int i = 0; i < 4; ++i) {
        vec2 direction = normalize(waves[i].xy);
        float frequency = waves[i].z;
        float phase = dot(direction, p) * frequency + t * (1.2 + frequency);
        slope += direction * cos(phase) * frequency * 0.09;
    }
    vec2 drift = p * 0.6 + vec2(t * 0.4, t * 0.25);
    float e = 0.15;
    float n = ValueNoise(drift);
    slope += vec2(ValueNoise(drift + vec2(e, 0.0)) - n, ValueNoise(drift + vec2(0.0, e)) - n) / e * 0.06;
    return slope;
}

void main()
{
    vec2 slope = WaveSlope(vWorld.xz, uTime);
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 view = normalize(vWorld - uCameraPosition);
    float facing = max(dot(-view, normal), 0.0);
    float fresnel = 0.03 + 0.97 * pow(1.0 - facing, 5.0);
    float depth = max(vColor.a, 0.0);
    float deep = 1.0 - exp(-depth * 0.35);
    float shadow = uReceiveShadows > 0.5 ? SunShadow(vWorld, vec3(0.0, 1.0, 0.0)) : 1.0;
    vec3 body = mix(uColor.rgb, ToLinear(u_deepColor.rgb), deep);
    body *= uAmbientSky + uSunColor * 0.45 * shadow;
    vec3 reflected = SkyColor(reflect(view, normal));
    vec3 color = mix(body, reflected, fresnel * 0.85);
    float glint = pow(max(dot(reflect(view, normal), -uSunDirection), 0.0), 180.0);
    color += uSunColor * glint * 1.5 * shadow;
    float alpha = clamp(mix(0.45, 0.92, deep) + fresnel * 0.4 + glint, 0.0, 1.0);
    alpha *= smoothstep(0.0, 0.6, depth);
    fragColor = vec4(ToDisplay(ApplyHaze(color, vWorld)), alpha);
}
)";

// Nothing is written but depth. Sharing the mesh vertex stage makes skinned and instanced casters
// match their lit shapes. No texture is read, so transparent texels cast a shadow too.
const std::string shadowFragment = R"(
void main() {}
)";

// Three vertices without attributes make one triangle over the whole screen: ids 0, 1 and 2 give
// (-1,-1), (3,-1) and (-1,3). Depth comes out as exactly 1, so against a buffer cleared to 1 the
// test must be less-or-equal; plain less would drop the sky.
const std::string skyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vFar;

void main()
{
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vFar = far.xyz / far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// uCameraPosition has to belong to the same camera as the inverse matrix, or the directions come
// out skewed. Adding 0.12 to the height keeps the cloud plane finite at the horizon, where the
// clouds also fade out. Cover moves the noise thresholds from 0.62 and 0.78 when clear down to
// 0.32 and 0.58 when overcast. The sun's disc is added after the clouds, so they don't hide it.
const std::string skyFragment = R"(
in vec3 vFar;
uniform vec3 uCloudColor;
uniform float uCloudCover;  // 0 clear .. 1 overcast

out vec4 fragColor;

void main()
{
    vec3 direction = normalize(vFar - uCameraPosition);
    vec3 color = SkyColor(direction);
    if (direction.y > 0.0) {
        vec2 plane = direction.xz / (direction.y + 0.12) * 0.9 + vec2(uTime * 0.012, uTime * 0.004);
        float shape = Fbm(plane);
        float cover = smoothstep(0.62 - uCloudCover * 0.3, 0.78 - uCloudCover * 0.2, shape);
        float lightSide = max(dot(direction, -uSunDirection), 0.0);
        vec3 cloud = uCloudColor * (0.85 + 0.25 * Fbm(plane * 2.0 + 3.0)) + uSunColor * 0.08 * lightSide;
        float horizonFade = smoothstep(0.02, 0.25, direction.y);
        color = mix(color, cloud, cover * horizonFade * 0.9);
    }
    float toSun = dot(direction, -uSunDirection);
    color += uSunColor * smoothstep(0.9994, 0.9997, toSun) * 2.0;
    fragColor = vec4(ToDisplay(color), 1.0);
}
)";

// Positions arrive in world space, so there is no model matrix. Attribute locations match the mesh
// layout, with the normal's location 1 left out.
const std::string particleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;

void main()
{
    vWorld = aPosition;
    vUv = aUv;
    vColor = vec4(ToLinear(aColor.rgb), aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// UVs are expected to run from -1 to 1 around the particle's centre; the texture lookup maps them
// back to 0 to 1. uColor is multiplied in as a linear value.
const std::string particleFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;

void main()
{
    float disc = smoothstep(1.0, 0.35, length(vUv));
    vec4 texel = texture(uTexture, vUv * 0.5 + 0.5);
    vec4 color = vColor * uColor * vec4(ToLinear(texel.rgb), texel.a);
    vec3 rgb = color.rgb;
#ifndef NO_FOG
    rgb = ApplyHaze(rgb, vWorld);
#endif
    fragColor = vec4(ToDisplay(rgb), color.a * disc);
}
)";

// The shade follows the world normal's height: 1.0 facing up, 0.72 sideways, 0.44 facing down.
// Colours skip ToLinear because the fragment stage writes them out without ToDisplay.
const std::string debugVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out float vShade;
out vec4 vColor;

void main()
{
    vColor = aColor;
    vShade = 0.72 + 0.28 * normalize(mat3(uModel) * aNormal).y;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

const std::string debugFragment = R"(
in float vShade;
in vec4 vColor;
uniform vec4 uColor;   // as shown, not lit
out vec4 fragColor;

void main()
{
    vec4 color = uColor * vColor;
    fragColor = vec4(color.rgb * vShade, color.a);
}
)";

// Positions are in the units of uScreenSize, with y growing upward: on 800 by 600, (0,0) goes to
// the clip corner (-1,-1) and (400,300) to the centre. Locations 1 and 2 hold UV and colour here,
// unlike in the mesh layout.
const std::string screenVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColour;

void main()
{
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uMode 0: an RGBA image; 1: a distance-field glyph with an optional outline; 2: alpha coverage.
const std::string screenFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uMode;
uniform vec4 uOutlineColour;
uniform float uOutlineWidth;
out vec4 fragColor;

void main()
{
    if (uMode == 0) {
        fragColor = texture(uTexture, vUv) * vColour;
        return;
    }
    float value = texture(uTexture, vUv).r;
    if (uMode == 2) {
        fragColor = vec4(vColour.rgb, vColour.a * value);
        return;
    }
    float soft = max(fwidth(value) * 0.75, 0.001);
    float fill = smoothstep(0.5 - soft, 0.5 + soft, value);
    if (uOutlineWidth <= 0.0) {
        fragColor = vec4(vColour.rgb, vColour.a * fill);
        return;
    }
    float edge = 0.5 - uOutlineWidth;
    float outline = smoothstep(edge - soft, edge + soft, value);
    vec4 colour = mix(uOutlineColour, vColour, fill);
    fragColor = vec4(colour.rgb, colour.a * outline);
}
)";

// Built on the first call, by which time the strings above must be initialised; a lookup from
// another file's static initialiser could come too early.
const std::map<std::string, Pair>& Families()
{
    static const std::map<std::string, Pair> families = {
        {"lit", {meshVertex, lighting + litFragment}},
        {"terrain", {meshVertex, lighting + terrainFragment}},
        {"water", {meshVertex, lighting + waterFragment}},
        {"shadow", {meshVertex, shadowFragment}},
        {"sky", {skyVertex, skyFragment}},
        {"particle", {particleVertex, particleFragment}},
        {"debug", {debugVertex, debugFragment}},
        {"screen", {screenVertex, screenFragment}},
    };
    return families;
}

} // namespace

const Pair* Find(const std::string& family)
{
    // Names must match exactly, case included. The map is never changed after it is built, so the
    // pointer stays good until the program exits.
    auto found = Families().find(family);
    return found != Families().end() ? &found->second : nullptr;
}

// Vertex stages need this text as well, since the mesh and particle ones call ToLinear.
const std::string& Common() { return common; }

} // namespace Engine::ShaderSources
