#pragma once
// Number shortening with the thousands suffixes, locale-independent number texts, a delayed call and geometry helpers.

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Transform;
class Image;

class Utils {
public:
    static int UILayer();
    static constexpr std::array<int, 5> RarityChances{40, 30, 15, 10, 5};
    static constexpr std::array<std::string_view, 10> suffixes{"", "K", "M", "B", "T", "aa", "bb", "cc", "dd", "ee"};

    // x below 1000 comes back unchanged with suffix 0; otherwise x over the power of 1000 that its
    // suffix names. From 1e30 up the suffix stays at the last one ("ee"), so it always indexes suffixes.
    static double GetNumberAroundString(double input, int& suffix);

    // "{0:F<decimals>}": fixed decimals, halves rounded away from zero (1.25 -> "1.3"), any locale.
    static std::string FormatFixed(double value, int decimals);
    // "{0:N0}" of the invariant culture: 1234567 -> "1,234,567".
    static std::string GetNumberFormat(int32_t input);

    // The point of the segment nearest to point; a segment of length 0.00001 or less yields lineStart.
    static Vector3 GetClosestPointOnLine(const Vector3& point, const Vector3& lineStart, const Vector3& lineEnd);

    // Runs callback after duration seconds of scaled game time; bound to no object, never cancelled.
    static void LitVirtual(float duration, std::function<void()> callback);

    // Plain helpers of the original toolbox.
    static std::string GetNumberAroundString(int64_t input);
    static int32_t GetNumberAround(int32_t input);
    static int64_t GetNumberAround(int64_t input);
    static Vector3 RandomAround(const Vector3& center, float range);
    // Whether the mouse is over a UI object on the "UI" layer.
    static bool IsPointerOverUIElement();
    // Fits the image to parentSize keeping its sprite's aspect ratio, then multiplies by scale.
    static void SetNativeImage(Image& image, const Vector2& parentSize, float scale);
    // Farthest (isMax) or nearest entry to target by squared distance; the zero vector when none qualifies.
    static Vector3 PosDistanceArray(const std::vector<Transform*>& transforms, const Transform* target, bool isMax);
};
