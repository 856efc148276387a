/*
 * Most of these helpers are stateless and work on their arguments alone; the UI layer lookup is
 * cached, and the random, input and timer helpers use engine services. The number helpers come in
 * two kinds: some shorten or round down to a unit, others write all digits out. FormatFixed works
 * on decimal text, not on binary arithmetic, and shares its carry step with no other helper. Each
 * kind treats negative numbers and very large ones differently, so check the limits before
 * swapping one for another.
 */
#include "utilities/Utils.h"

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
constexpr int kLastSuffix = static_cast<int>(Utils::suffixes.size()) - 1;
constexpr double kShortestSegment = 0.00001;

// Adds one unit in the last digit of a string of decimal digits; returns false on overflow of the first.
bool IncrementDigits(std::string& digits) {
    // Carries from right to left: 1299 becomes 1300, while 999 becomes 000 and returns false, and
    // the caller then adds the leading 1.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

std::string GroupThousands(std::string digits) {
    // The index is signed, so strings of three digits or fewer skip the loop. Going from the right
    // keeps the remaining positions valid: 1234567 gets commas at 4 and then at 1.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<size_t>(i), 1, ',');
    }
    return digits;
}
}  // namespace

int Utils::UILayer() {
    static const int layer = LayerMask::NameToLayer("UI");
    return layer;
}

double Utils::GetNumberAroundString(double input, int& suffix) {
    suffix = 0;
    // Negative values leave here too, however large, so the logarithm only sees 1000 or more.
    if (!(input >= 1000.0)) {  // also NaN
        return input;
    }
    const double power = std::log10(input) / 3.0;
    // Compared before the cast, because an infinite power does not fit an int. 2,500,000 has a
    // power of about 2.13, so the suffix is 2 and the result 2.5.
    suffix = power >= kLastSuffix ? kLastSuffix : static_cast<int>(power);
    return input / std::pow(10.0, 3.0 * suffix);
}

std::string Utils::FormatFixed(double value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    decimals = std::max(0, decimals);
    // The shortest text that reads back as value, so 1.25 is rounded as the 1.25 a person sees.
    char buffer[512];
    // The sign is dropped here and put back at the end. A double in this form needs fewer than 350
    // characters, so the buffer holds even the largest and smallest values.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // The first dropped digit alone decides. The size test comes first, so fraction is not indexed
    // past its end.
    const bool roundUp = fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
    fraction.resize(static_cast<size_t>(decimals), '0');
    if (roundUp) {
        // Whole and fraction are joined so a carry can cross the point: 9.96 with one decimal
        // turns 99 into 100, which splits into 10 and 0.
        std::string digits = whole + fraction;
        if (!IncrementDigits(digits)) {
            digits.insert(digits.begin(), '1');
        }
        whole = digits.substr(0, digits.size() - fraction.size());
        fraction = digits.substr(whole.size());
    }
    // Keeps a minus sign off a rounded zero: -0.04 with one decimal gives 0.0.
    const bool isZero =
        whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !isZero) ? "-" + whole : whole;
    if (decimals > 0) {
        out += "." + fraction;
    }
    return out;
}

std::string Utils::GetNumberFormat(int32_t input) {
    // Widened first, because the lowest int32_t has no positive counterpart in 32 bits.
    const int64_t wide = input;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    return (wide < 0 ? "-" : "") + GroupThousands(digits);
}

Vector3 Utils::GetClosestPointOnLine(const Vector3& point, const Vector3& lineStart, const Vector3& lineEnd) {
    const Vector3 line = lineEnd - lineStart;
    const float length = glm::length(line);
    const Vector3 direction = length > kShortestSegment ? line / length : Vector3(0.0f);
    // Limits the projection to the segment: on one from x = 0 to x = 10, a point at x = 14 yields
    // the end at 10.
    const float along = std::clamp(glm::dot(point - lineStart, direction), 0.0f, length);
    return lineStart + direction * along;
}

std::string Utils::GetNumberAroundString(int64_t input) {
    // Also returns negative numbers in full. From 5000 up the division cuts the rest, so 5999
    // becomes 5K.
    if (input < 5000) {
        return std::to_string(input);
    }
    if (input < 1'000'000) {
        return std::to_string(input / 1000) + "K";
    }
    if (input < 1'000'000'000) {
        return std::to_string(input / 1'000'000) + "M";
    }
    if (input <= 999'999'999'999) {
        return std::to_string(input / 1'000'000'000) + "B";
    }
    return std::to_string(input);
}

// Rounds down to whole thousands, then to whole millions: 12,345 gives 12,000 and 1,999,999 gives
// 1,000,000.
int32_t Utils::GetNumberAround(int32_t input) {
    if (input < 5000) {
        return input;
    }
    if (input <= 999'999) {
        return input / 1000 * 1000;
    }
    // The highest value passes through intact instead of becoming 2,147,000,000.
    if (input == std::numeric_limits<int32_t>::max()) {
        return input;
    }
    return input / 1'000'000 * 1'000'000;
}

int64_t Utils::GetNumberAround(int64_t input) {
    if (input < 5000) {
        return input;
    }
    if (input <= 999'999) {
        return input / 1000 * 1000;
    }
    if (input <= 999'999'999) {
        return input / 1'000'000 * 1'000'000;
    }
    // The wider type adds a step of whole billions; anything above this limit comes back
    // unchanged.
    if (input <= 999'999'999'999) {
        return input / 1'000'000'000 * 1'000'000'000;
    }
    return input;
}

Vector3 Utils::RandomAround(const Vector3& center, float range) {
    // The two offsets are independent, so points fill a square around center, with corners about
    // 1.41 times range away; y is kept.
    const float a = Random::Range(-range, range);
    const float b = Random::Range(-range, range);
    return {center.x + a, center.y, center.z + b};
}

Vector3 Utils::PosDistanceArray(const std::vector<Transform*>& transforms, const Transform* target, bool isMax) {
    if (target == nullptr) {
        return Vector3(0.0f);
    }
    const Vector3 origin = target->position();
    const Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const Transform* candidate : transforms) {
        if (candidate == nullptr || candidate == target) {
            continue;
        }
        const Vector3 offset = candidate->position() - origin;
        const float distance = glm::dot(offset, offset);
        // The comparisons are strict, so of equally distant entries the first one stays.
        if (best == nullptr || (isMax ? distance > bestDistance : distance < bestDistance)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best ? best->position() : Vector3(0.0f);
}

void Utils::LitVirtual(float duration, std::function<void()> callback) {
    Tween::DelayedCall(duration, std::move(callback));
}

bool Utils::IsPointerOverUIElement() {
    const EventSystem* events = EventSystem::Find();
    if (events == nullptr) {
        return false;
    }
    for (const Graphic* hit : events->RaycastAll(Input::mousePosition())) {
        // Hits on other layers do not end the search, since a UI object may lie further down the
        // list.
        if (hit->gameObject().layer() == UILayer()) {
            return true;
        }
    }
    return false;
}

void Utils::SetNativeImage(Image& image, const Vector2& parentSize, float scale) {
    const Sprite& sprite = image.sprite();
    // A zero size would lead to a division by zero; the image then keeps its present size.
    if (sprite.width <= 0 || sprite.height <= 0 || parentSize.x <= 0.0f || parentSize.y <= 0.0f) {
        return;
    }
    const float textureWidth = static_cast<float>(sprite.width);
    const float textureHeight = static_cast<float>(sprite.height);
    // The tighter side decides: a 200 x 100 sprite in a 100 x 100 parent becomes 100 x 50, and
    // scale 0.5 makes that 50 x 25.
    const Vector2 size = textureWidth / textureHeight >= parentSize.x / parentSize.y
                             ? Vector2(parentSize.x, parentSize.x / textureWidth * textureHeight)
                             : Vector2(parentSize.y / textureHeight * textureWidth, parentSize.y);
    image.rectTransform().SetSizeDelta(size * scale);
}
