/*
 * Checks digests, device time, the splitting of seconds and the connection check without real time
 * or a network. The time test puts a simulated wall clock on top of a simulated running clock and
 * advances or resets them by hand. The hash tests compare digests of integers with digests of the
 * bytes they should stand for.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/WallClock.h"
#include "Game/Kestrum/Utils/HashUtils.h"
#include "Game/Kestrum/Utils/InternetUtils.h"
#include "Game/Kestrum/Utils/TimeUtils.h"

using Kestrum::HashUtils;

namespace {

std::string Hex(const HashUtils::Bytes& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : bytes) {
        // The high half of the byte comes first, so 0xe3 becomes "e3".
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

} // namespace

TEST(HashUtils, DigestsOfBytesAndOfAnIntsLittleEndianBytes)
{
    EXPECT_EQ(HashUtils::HashSizeByte(), 32);
    EXPECT_EQ(Hex(HashUtils::Compute(HashUtils::Bytes {})),
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HashUtils::Compute(1), HashUtils::Compute(HashUtils::Bytes {1, 0, 0, 0}));
    // In two's complement -2 is 0xfffffffe, and its lowest byte comes first.
    EXPECT_EQ(HashUtils::Compute(-2), HashUtils::Compute(HashUtils::Bytes {0xfe, 0xff, 0xff, 0xff}));
    EXPECT_NE(HashUtils::Compute(1), HashUtils::Compute(HashUtils::Bytes {0, 0, 0, 1}));
}

TEST(HashUtils, CompareNeedsBothDigestsWithTheSameBytes)
{
    const HashUtils::Bytes a = HashUtils::Compute(5);
    HashUtils::Bytes shorter = a;
    shorter.pop_back();
    EXPECT_TRUE(HashUtils::Compare(a, HashUtils::Compute(5)));
    // The shorter digest matches in all the bytes it has, so the length must be compared too.
    EXPECT_FALSE(HashUtils::Compare(a, shorter));
    EXPECT_FALSE(HashUtils::Compare(&a, nullptr));
    // Two missing digests do not count as equal.
    EXPECT_FALSE(HashUtils::Compare(nullptr, nullptr));
}

TEST(TimeUtils, DeviceTimeCountsWholeSecondsFromYearOne)
{
    Engine::SimulatedClock real;
    // 1 January 2026, 12:00:00 local time.
    Engine::SimulatedWallClock wall(real, 63902822400 + 12 * 3600);
    Engine::Device::SetWallClock(&wall);
    const std::int64_t first = Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System);
    EXPECT_EQ(first, 63902822400 + 12 * 3600);
    real.Advance(0.5);
    // The half second is dropped, not rounded up.
    EXPECT_EQ(Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System), first);
    real.Advance(90.5);
    // The default kind of time follows the running clock, 0.5 + 90.5 = 91, and not the date.
    EXPECT_EQ(Kestrum::TimeUtils::GetDeviceTime(), 91);
    wall.SetLocalSeconds(first - 3600);
    // System time follows the wall clock backwards, so a difference between two readings can be
    // negative.
    EXPECT_LT(Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System), first);
    EXPECT_EQ(Kestrum::TimeUtils::GetDeviceTime(static_cast<Kestrum::TimeUtils::TimeType>(7)), 0);
    // The device holds a pointer to a local clock, which must be withdrawn before that clock is
    // destroyed.
    Engine::Device::SetWallClock(nullptr);
}

TEST(TimeUtils, SplittersOfSeconds)
{
    int h = 0;
    int m = 0;
    int s = 0;
    // 3725 = 1 × 3600 + 2 × 60 + 5.
    Kestrum::TimeUtils::SecondsToHMS(std::int64_t {3725}, h, m, s);
    EXPECT_EQ((std::array<int, 3> {h, m, s}), (std::array<int, 3> {1, 2, 5}));
    Kestrum::TimeUtils::SecondsToMS(std::int64_t {3725}, m, s);
    // The hour is left out, not folded into the minutes: 2, not 62.
    EXPECT_EQ((std::array<int, 2> {m, s}), (std::array<int, 2> {2, 5}));
    Kestrum::TimeUtils::SecondsToMS(3725.5f, m, s);
    EXPECT_EQ((std::array<int, 2> {m, s}), (std::array<int, 2> {2, 5}));
}

TEST(InternetUtils, CheckFailsAtOnceWithoutProbeAddresses)
{
    int raised = 0;
    Kestrum::InternetUtils::InternetConnectionChecked.Add(nullptr, [&raised](const void*) { ++raised; });
    Kestrum::InternetUtils::SetProbeAddresses("", "");
    EXPECT_FALSE(Kestrum::InternetUtils::CheckConnection());
    // The event is raised within the call itself, exactly once, with nothing to wait for.
    EXPECT_EQ(raised, 1);
    EXPECT_GE(Kestrum::InternetUtils::LastPrimaryProbeTime(), 0);
    EXPECT_EQ(Kestrum::InternetUtils::LastPrimaryProbeTime(), Kestrum::InternetUtils::LastSecondaryProbeTime());
}
