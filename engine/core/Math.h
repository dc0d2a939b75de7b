/*
 * Values are passed by copy and operators return new ones, so nothing here holds shared state. The
 * vector and colour forms of Lerp reduce to the same a + (b - a) * t and differ from LerpUnclamped
 * only in passing t through Clamp01. Angles enter in degrees and become radians only inside
 * Rotated. Rect stores a corner and a size, and its tests derive the far edges from them.
 */
#pragma once
// Small value types of the 2D engine: vectors, colours, rectangles and interpolation.
// World units are reference pixels with y up, so every type here is plain float math.

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;

// Both comparisons are false for NaN, so NaN passes through unchanged.
constexpr float Clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
// Interpolation clamps t to [0, 1], so frame-rate based factors (8 * dt) never overshoot.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Lets t run past the ends, as overshooting curves need: from 10 to 20, t = 1.5 gives 25 and t =
// -0.5 gives 5.
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: a zero gives infinities or NaN, so callers test it first, as
    // Normalized does with its length.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }  // component-wise
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares floats exactly, with no tolerance, so two results of different arithmetic may
    // differ in the last bit.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared; the limit must then be squared too, 25
    // for a distance of 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const;  // (0, 0) for a (near) zero vector
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // Rotates counter-clockwise by the given degrees.
    Vec2 Rotated(float degrees) const;
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 never turns into a Vec3 unnoticed; z must be a deliberate choice.
    constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator*(Vec3 o) const {
        return {x * o.x, y * o.y, z * o.z};
    }  // component-wise
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

// Linear colour, each channel in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Channels are not clamped, and Lerp relies on that: fading from 1 to 0 needs the difference
    // -1.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }  // tint
    // Scales alpha along with the colour; use WithAlpha to change opacity alone.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0..255 channels, as colours are usually written.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Dividing by a float avoids integer division, which would turn 128 into 0 instead of
        // about 0.502. Inputs outside 0..255 are not clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// Axis-aligned rectangle: (x, y) is the bottom-left corner (y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // Expects min to be below max on both axes: (2, 3) and (10, 7) give a width of 8 and a height
    // of 4. Swapped corners give a negative size, and such a rect contains no point.
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Min edges inclusive, max edges exclusive, so tiled rects never both contain a point.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict comparisons mean that touching edges do not overlap: spans 0..10 and 10..20 are
    // apart. A zero-size rect strictly inside another still counts as overlapping.
    constexpr bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Alpha is interpolated like the other channels, so fading to Clear() also darkens the colour on
// the way.
constexpr Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}

// Below the 1e-6 length limit the direction is mostly rounding noise, and dividing by zero would
// give NaN. (3, 4) has length 5 and gives (0.6, 0.8). Being defined outside the struct in a
// header, it needs inline to be included in several sources.
inline Vec2 Vec2::Normalized() const {
    float len = Length();
    return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
}

inline Vec2 Vec2::Rotated(float degrees) const {
    // Unrotated vectors come back bit for bit and skip the sine and cosine.
    if (degrees == 0.0f) return *this;
    float rad = degrees * kDegToRad;
    float c = std::cos(rad);
    float s = std::sin(rad);
    // The standard rotation matrix: (1, 0) turned by 90 degrees gives (0, 1), up to float
    // rounding.
    return {x * c - y * s, x * s + y * c};
}

}  // namespace engine
