/*
 * Checks how marked-up text is split into spans that carry colour, bold and effects, and what
 * remains when the tags are stripped. The parser is called directly on strings, and one last test
 * goes through a label on a canvas. Tags may overlap and stay open, and text that does not form a
 * valid tag is kept letter for letter.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

TEST(RichTextTest, ColourTagsSplitTheTextIntoColouredSpans) {
    const auto spans = RichText::Parse("Get <color=red>100</color> coins and <color=#00ff00>gems</color>!");
    // The plain text between the two coloured parts is a span too, which is why "gems" has index
    // 3.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "Get ");
    // Untagged text has no colour at all, which differs from having a default one.
    EXPECT_FALSE(spans[0].color.has_value());
    EXPECT_EQ(spans[1].text, "100");
    EXPECT_EQ(spans[1].color, Color(1, 0, 0));
    EXPECT_EQ(spans[3].text, "gems");
    EXPECT_EQ(spans[3].color, Color(0, 1, 0));
    EXPECT_EQ(spans[4].text, "!");
}

TEST(RichTextTest, AnimatedTagsAreKeptAsEffectsAndNest) {
    const auto spans = RichText::Parse("<shake>Not <rainb>enough</rainb></shake> <b>gem</b>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "Not ");
    EXPECT_EQ(spans[0].effects, (std::vector<std::string>{"shake"}));
    // Effects are listed in the order they were opened, outermost first.
    EXPECT_EQ(spans[1].effects, (std::vector<std::string>{"shake", "rainb"}));
    EXPECT_EQ(spans[2].text, " ");
    EXPECT_TRUE(spans[2].effects.empty());
    EXPECT_TRUE(spans[3].bold);
}

TEST(RichTextTest, WhatIsNotATagStaysAsWritten) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A rejected opening tag leaves its closing tag without a partner, so both stay as text. An
    // accepted tag that is never closed is still removed. A size must be positive to count.
    const Case cases[] = {
        {"2 < 3 > 1", "2 < 3 > 1"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<color=notacolour>x</color>", "<color=notacolour>x</color>"},
        {"a</b>c", "a</b>c"},
        {"<color=red>never closed", "never closed"},
        {"<size=40>big</size> <size=-3>x</size>", "big <size=-3>x</size>"},
        {"<", "<"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::StripTags(c.text), c.plain) << c.text;
    }
}

TEST(RichTextTest, ALargeTextOfTagsParsesLikeASmallOne) {
    std::string repeated;
    std::string unclosed;
    std::string nested;
    // Three kinds of heavy input: many short spans, many brackets that never become a tag, and
    // tags opened 5000 times without being closed.
    for (int i = 0; i < 5000; ++i) {
        repeated += "<color=red>a</color>b";
        unclosed += "<<x";
        nested += "<shake><b>";
    }
    nested += "deep";
    const auto colours = RichText::Parse(repeated);
    // Each round gives one red and one plain span, so even indices are red and odd ones have no
    // colour.
    ASSERT_EQ(colours.size(), 10000u);
    EXPECT_EQ(colours[9998].text, "a");
    EXPECT_EQ(colours[9998].color, Color(1, 0, 0));
    EXPECT_FALSE(colours[9999].color.has_value());

    EXPECT_EQ(RichText::StripTags(unclosed), unclosed);

    // An effect opened many times plays once; the span still ends up bold.
    const auto deep = RichText::Parse(nested);
    // Tags with no text between them produce no empty spans.
    ASSERT_EQ(deep.size(), 1u);
    EXPECT_EQ(deep[0].text, "deep");
    EXPECT_TRUE(deep[0].bold);
    EXPECT_EQ(deep[0].effects, (std::vector<std::string>{"shake"}));
}

TEST(RichTextTest, AClosingTagEndsTheLatestOfItsNameWhateverOpenedAfter) {
    // The closing colour tag ends blue, so "b" is red again. The closing wave tag ends wave
    // although shake was opened later and goes on. Red is never closed and lasts through "d".
    const auto spans = RichText::Parse("<wave><color=red><shake><color=blue>a</color>b</wave>c</shake>d");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].color, Color(0, 0, 1));
    EXPECT_EQ(spans[0].effects, (std::vector<std::string>{"wave", "shake"}));
    EXPECT_EQ(spans[1].color, Color(1, 0, 0));
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_EQ(spans[2].effects, (std::vector<std::string>{"shake"}));
    EXPECT_EQ(spans[3].text, "d");
    EXPECT_EQ(spans[3].color, Color(1, 0, 0));
    EXPECT_TRUE(spans[3].effects.empty());
}

using TextTest = UiFixture;

TEST_F(TextTest, TheLabelKeepsTheRawTextAndOffersSpans) {
    Text* label = UI::CreateObject("Label", &canvas->transform())->AddComponent<Text>();
    label->SetText("<color=green>+5</color> cups");
    EXPECT_EQ(label->text(), "<color=green>+5</color> cups");
    EXPECT_EQ(label->plainText(), "+5 cups");
    // Switching rich text off changes the plain text at once, without setting the text again,
    // because the label still holds the raw string.
    label->SetRichText(false);
    EXPECT_EQ(label->plainText(), "<color=green>+5</color> cups");
}
