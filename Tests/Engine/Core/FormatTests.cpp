#include <gtest/gtest.h>

#include <clocale>

#include "Engine/Core/Format.h"

using Engine::Format;

TEST(Format, PlaceholdersByOrderAndIndex)
{
    EXPECT_EQ(Format("{} and {}", 1, "two"), "1 and two");
    EXPECT_EQ(Format("{1} before {0}", "a", "b"), "b before a");
    EXPECT_EQ(Format("{{literal}} {0}", true), "{literal} True");
    // A placeholder without an argument stays as written rather than throwing.
    EXPECT_EQ(Format("{0} {3}", 5), "5 {3}");
}

TEST(Format, FloatsInShortFormWhateverTheLocale)
{
    // The C.UTF-8 locale is the one always present; a comma-decimal one is tried when installed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        std::setlocale(LC_NUMERIC, "C.UTF-8");
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.1f, "0.1"}, {1.0f, "1"}, {0.3f, "0.3"}, {1234567.0f, "1234567"}, {3.14159274f, "3.141593"},
        {-0.0f, "0"}, {1e-5f, "1e-05"}};
    for (const Case& c : cases)
        EXPECT_EQ(Format("{}", c.value), c.text) << c.text;
    EXPECT_EQ(Format("{}", 0.1 + 0.2), "0.3");
    EXPECT_EQ(Format("{:F2} {:N0} {:D3}", 2.5f, 1234567, 7), "2.50 1,234,567 007");
    EXPECT_EQ(Format("{:.3f}", 1.0f / 3.0f), "0.333");
}

TEST(Format, MathTypes) { EXPECT_EQ(Format("{}", Engine::Vector3(1, 0.5f, -2)), "(1, 0.5, -2)"); }
