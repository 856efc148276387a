/*
 * Checks the number, geometry, wait and text-tag helpers against literal expected results, then
 * the two helpers that depend on live objects or a clock. The plain cases call static functions
 * without an engine. The last two run under EngineFixture, because they create GameObjects or step
 * game time. The number tables put the input into the failure message, so a failing row can be
 * told from its neighbours.
 */
#include "utilities/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "utilities/TextAnimationUtils.h"
#include "utilities/Yielder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ShortCase {
    double input;
    double value;
    int suffix;
};

TEST(UtilsTest, NumberShorteningAtTheTableBoundaries) {
    // The suffix index counts the divisions by 1000 and stops at 9, so 2.5e28 becomes 25 at index
    // 9 rather than moving on to a tenth. Negative numbers stay whole: -2e9 keeps its value and
    // index 0.
    const std::vector<ShortCase> cases{
        {999.0, 999.0, 0}, {1000.0, 1.0, 1}, {999'999.5, 999.9995, 1}, {1e6, 1.0, 2}, {1e27, 1.0, 9},
        {2.5e28, 25.0, 9}, {-5.0, -5.0, 0},  {-2e9, -2e9, 0},          {0.0, 0.0, 0},
    };
    for (const ShortCase& c : cases) {
        // No case expects -1, so a call that leaves the index unwritten fails.
        int suffix = -1;
        // The tolerance is relative to the expected value, which makes it zero for the 0.0 case:
        // that result must be exact.
        EXPECT_NEAR(Utils::GetNumberAroundString(c.input, suffix), c.value, 1e-9 * std::fabs(c.value)) << c.input;
        EXPECT_EQ(suffix, c.suffix) << c.input;
    }
}

TEST(UtilsTest, FromTenToTheThirtyTheLastSuffixHolds) {
    // The nextafter value is the largest double below 1e30, so both sides of that boundary must
    // take the last suffix. Infinity stays infinite when divided, and the comparison accepts equal
    // infinities.
    for (const double input :
         {1e30, std::nextafter(1e30, 0.0), 4.2e31, 1e300, std::numeric_limits<double>::infinity()}) {
        int suffix = -1;
        const double value = Utils::GetNumberAroundString(input, suffix);
        EXPECT_EQ(suffix, 9) << input;
        EXPECT_EQ(Utils::suffixes[static_cast<size_t>(suffix)], "ee");
        EXPECT_DOUBLE_EQ(value, input / 1e27) << input;
    }
    int suffix = -1;
    // NaN equals nothing, itself included, hence isnan instead of an equality check. The index
    // must still be written.
    EXPECT_TRUE(std::isnan(Utils::GetNumberAroundString(std::nan(""), suffix)));
    EXPECT_EQ(suffix, 0);
}

TEST(UtilsTest, FixedDecimalsRoundHalvesAwayFromZero) {
    // 1.25 is an exact half in binary, where rounding halves to even would give 1.2. 0.15 is
    // stored slightly below the half, so rounding its exact binary value would give 0.1; the
    // expected 0.2 follows the decimal digits instead. -0.04 rounds to zero and must lose its
    // minus sign.
    const std::vector<std::tuple<double, int, std::string>> cases{
        {1.25, 1, "1.3"},
        {1.35, 1, "1.4"},
        {0.15, 1, "0.2"},
        {-1.25, 1, "-1.3"},
        {1.0, 1, "1.0"},
        {999.9995, 1, "1000.0"},
        {999.94, 1, "999.9"},
        {25.0, 1, "25.0"},
        {2.5, 0, "3"},
        {-0.04, 1, "0.0"},
        {123456789.0, 2, "123456789.00"},
        {0.125, 2, "0.13"},
    };
    for (const auto& [value, decimals, expected] : cases) {
        EXPECT_EQ(Utils::FormatFixed(value, decimals), expected) << value;
    }
}

TEST(UtilsTest, GroupedNumbersUseCommas) {
    EXPECT_EQ(Utils::GetNumberFormat(1234567), "1,234,567");
    EXPECT_EQ(Utils::GetNumberFormat(999), "999");
    EXPECT_EQ(Utils::GetNumberFormat(-1000), "-1,000");
    // The smallest int32_t has no positive counterpart in its own type, so grouping must not
    // negate it there.
    EXPECT_EQ(Utils::GetNumberFormat(std::numeric_limits<int32_t>::min()), "-2,147,483,648");
}

TEST(UtilsTest, WholeNumberRounding) {
    EXPECT_EQ(Utils::GetNumberAroundString(int64_t{4999}), "4999");
    // The remainder is dropped, not rounded: 5999 / 1000 gives 5, not 6.
    EXPECT_EQ(Utils::GetNumberAroundString(int64_t{5999}), "5K");
    EXPECT_EQ(Utils::GetNumberAroundString(int64_t{2'500'000}), "2M");
    EXPECT_EQ(Utils::GetNumberAroundString(int64_t{999'999'999'999}), "999B");
    // From a trillion on, the digits are written out in full again.
    EXPECT_EQ(Utils::GetNumberAroundString(int64_t{1'000'000'000'000}), "1000000000000");
    EXPECT_EQ(Utils::GetNumberAround(int32_t{5999}), 5000);
    EXPECT_EQ(Utils::GetNumberAround(int32_t{2'345'678}), 2'000'000);
    // The two overloads differ in the billions: the 32-bit maximum comes back unchanged, while the
    // 64-bit call below cuts 1,234,567,890 down to whole billions.
    EXPECT_EQ(Utils::GetNumberAround(std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Utils::GetNumberAround(int64_t{1'234'567'890}), 1'000'000'000);
}

TEST(UtilsTest, ClosestPointOnASegment) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(10, 0, 0);
    // The first point projects inside the segment. The others project to x = -4 and x = 14, beyond
    // an end, and are held at that end.
    const std::vector<std::pair<Vector3, Vector3>> cases{
        {{5, 3, 0}, {5, 0, 0}},
        {{-4, 1, 0}, {0, 0, 0}},
        {{14, -2, 1}, {10, 0, 0}},
    };
    for (const auto& [point, expected] : cases) {
        const Vector3 got = Utils::GetClosestPointOnLine(point, a, b);
        EXPECT_NEAR(glm::length(got - expected), 0.0f, 1e-5f);
    }
    // A segment this short gives no usable direction to project on, so the start point is expected
    // back exactly.
    const Vector3 tiny(0.000005f, 0, 0);
    EXPECT_EQ(Utils::GetClosestPointOnLine({3, 3, 3}, a, tiny), a);
}

TEST(UtilsTest, RarityChancesAddUpToAHundred) {
    int total = 0;
    for (const int chance : Utils::RarityChances) {
        total += chance;
    }
    EXPECT_EQ(total, 100);
    EXPECT_EQ(Utils::RarityChances[0], 40);
}

TEST(UtilsTest, YielderSharesOneWaitPerExactDuration) {
    // Comparing addresses proves that the object is shared, not merely equal. The reference is
    // read again after another duration has been added, so adding entries must not move existing
    // ones.
    const WaitForSeconds& first = Yielder::Get(0.5f);
    EXPECT_EQ(&first, &Yielder::Get(0.5f));
    EXPECT_NE(&first, &Yielder::Get(0.50001f));
    EXPECT_FLOAT_EQ(first.seconds, 0.5f);
    // NaN is not equal to itself and could not be found again as a key, so it has to share the
    // wait for 0.
    EXPECT_EQ(&Yielder::Get(std::nanf("")), &Yielder::Get(0.0f));
}

TEST(UtilsTest, TextTags) {
    EXPECT_EQ(TextAnimationUtils::ApplyTextEffect("hi", TextEffectType::Shake), "<shake>hi</shake>");
    EXPECT_EQ(TextAnimationUtils::ApplyTextColor("hi", Color(1, 0, 0, 1)), "<color=red>hi</color>");
    EXPECT_EQ(TextAnimationUtils::ApplyTextColor("hi", Color(0, 1, 0, 1)), "<color=green>hi</color>");
    // Alpha counts in the match: half-transparent red is not the named red, and the text comes
    // back without a tag.
    EXPECT_EQ(TextAnimationUtils::ApplyTextColor("hi", Color(1, 0, 0, 0.5f)), "hi");
}

using UtilsObjectTest = EngineFixture;

TEST_F(UtilsObjectTest, NearestAndFarthestSkipTheTargetAndMissingEntries) {
    auto at = [](const char* name, Vector3 position) {
        Transform& t = GameObject::Create(name)->transform();
        t.SetPosition(position);
        return &t;
    };
    Transform* target = at("target", {0, 0, 0});
    Transform* near1 = at("near", {1, 0, 0});
    Transform* near2 = at("near too", {0, 0, -1});
    Transform* far = at("far", {0, 9, 0});
    // The target is at distance 0 from itself and would win the nearest search if it were not
    // skipped. Two entries tie at distance 1, and the earlier one in the list is expected.
    const std::vector<Transform*> list{nullptr, target, near1, far, near2};
    EXPECT_EQ(Utils::PosDistanceArray(list, target, false), near1->position());
    EXPECT_EQ(Utils::PosDistanceArray(list, target, true), far->position());
    // Zero doubles as the answer for no result, so a caller cannot tell it from an object at the
    // origin.
    EXPECT_EQ(Utils::PosDistanceArray({}, target, true), Vector3(0.0f));
    EXPECT_EQ(Utils::PosDistanceArray(list, nullptr, true), Vector3(0.0f));
}

TEST_F(UtilsObjectTest, ADelayedCallWaitsWhileGameTimeStandsStill) {
    int calls = 0;
    Utils::LitVirtual(1.5f, [&] { ++calls; });
    Time::SetTimeScale(0.0f);
    // These three seconds must not count towards the delay. Afterwards 1.4 is still short of 1.5,
    // and 1.4 + 0.2 = 1.6 passes it.
    engine().RunFor(3.0);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1.0f);
    engine().RunFor(1.4);
    EXPECT_EQ(calls, 0);
    engine().RunFor(0.2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
