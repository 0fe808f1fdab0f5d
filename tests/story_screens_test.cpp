// The story screens driven straight through the run time: the three light
// novel pages read in order and lead back to the second-year screen, and the
// date screens end a date the same way.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "story/story_screen.h"
#include "tests/game_test.h"

namespace pomrin::testing {
namespace {

class StoryScreens : public GameTest {
protected:
    Form& S(std::string_view screen) { return app.Screen(screen); }
    std::string& TextOf(std::string_view screen) { return S(screen).C("Text1").Text; }

    // What the prize button does: the hub hides and the first page opens.
    void OpenNovel() {
        S("Form3").Hide();
        S("Form20").Show();
    }

    // Reads the three pages, typing into each before leaving it; returns
    // the text each page showed when it opened.
    std::vector<std::string> ReadNovel() {
        std::vector<std::string> shown;
        for (const char* page : {"Form20", "Form21", "Form22"}) {
            EXPECT_TRUE(S(page).IsVisible()) << page;
            shown.push_back(TextOf(page));
            TextOf(page) += "読者の落書き";
            ClickOn(page, "Command1");
            EXPECT_FALSE(S(page).IsLoaded()) << page;
        }
        return shown;
    }
};

TEST_F(StoryScreens, NovelReadsPageByPageAndReturnsToTheHubUnchanged) {
    S("Form3").Show();
    const auto hubBefore = Snapshot(S("Form3"));
    OpenNovel();
    EXPECT_FALSE(S("Form3").IsVisible());

    const auto shown = ReadNovel();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].starts_with("「納豆に打ちのめされた恋」　ぷにるん著  ジャンル"));
    EXPECT_TRUE(shown[1].starts_with("3 日後､僕のもとにヒロシからメールが届いた｡"));
    EXPECT_TRUE(shown[2].starts_with(
        "その怒りは､大地を震撼し､大気圧さえも変え､ピンポンダッシュした小学生がバナナの皮ですべって転んで泣くといったことでなく､"));
    EXPECT_TRUE(shown[2].ends_with("続く(次回は、ver.3で)"));
    for (const std::string& page : shown) EXPECT_EQ(page.find_first_of("\r\n"), std::string::npos);

    EXPECT_TRUE(S("Form3").IsVisible());
    EXPECT_EQ(Snapshot(S("Form3")), hubBefore);
    EXPECT_FALSE(app.Ended());
}

TEST_F(StoryScreens, SecondReadingShowsTheSameTextWithoutTheReadersTyping) {
    OpenNovel();
    const auto first = ReadNovel();
    OpenNovel();
    EXPECT_EQ(ReadNovel(), first);
}

// Closing a page or the after-battle date with the window's close box
// leaves no window but the hidden hub, which must come back.
TEST_F(StoryScreens, CloseBoxOverAHiddenHubBringsTheHubBack) {
    for (const char* screen : {"Form6", "Form20", "Form21", "Form22"}) {
        S("Form3").Hide();
        S(screen).Show();
        app.CloseBox(S(screen));
        EXPECT_FALSE(S(screen).IsLoaded()) << screen;
        EXPECT_TRUE(S("Form3").IsVisible()) << screen;
        EXPECT_FALSE(app.Ended()) << screen;
    }
}

class DateScreens : public StoryScreens, public ::testing::WithParamInterface<const char*> {
protected:
    // What a caller does: one portrait shown, the story told, the screen
    // shown over the hub.
    void OpenDate(std::string_view date, int portrait, std::span<const std::string_view> story) {
        auto& form = dynamic_cast<StoryScreen&>(S(date));
        for (Control& c : form.Controls())
            if (c.kind() == Kind::PictureBox) c.Visible = c.design().index == portrait;
        form.Tell(story);
        form.Show();
    }
};

TEST_P(DateScreens, EndButtonClosesTheDateAndShowsTheHubAsItWas) {
    const char* date = GetParam();
    S("Form3").Show();
    const auto hubBefore = Snapshot(S("Form3"));
    constexpr std::string_view first[] = {"<紅葉狩り>", "山道を歩いた。　　"};
    OpenDate(date, 1, first);
    EXPECT_EQ(TextOf(date), "<紅葉狩り>山道を歩いた。　　");

    ClickOn(date, "Command1");
    EXPECT_FALSE(S(date).IsLoaded());
    EXPECT_TRUE(S("Form3").IsVisible());
    EXPECT_EQ(Snapshot(S("Form3")), hubBefore);

    // The next date starts from the design, not from the last story.
    EXPECT_EQ(TextOf(date), "Text1");
    for (Control& c : S(date).Controls()) {
        if (c.kind() == Kind::PictureBox) {
            EXPECT_TRUE(c.Visible) << c.FullName();
        }
    }
    constexpr std::string_view second[] = {"<灯台>", "海を見た。"};
    OpenDate(date, 3, second);
    EXPECT_EQ(TextOf(date), "<灯台>海を見た。");
}

TEST_P(DateScreens, EndButtonBringsBackAHiddenHub) {
    const char* date = GetParam();
    S("Form3").Hide();
    constexpr std::string_view story[] = {"勝利の後で。"};
    OpenDate(date, 2, story);
    ClickOn(date, "Command1");
    EXPECT_FALSE(S(date).IsLoaded());
    EXPECT_TRUE(S("Form3").IsVisible());
    EXPECT_FALSE(app.Ended());
}

INSTANTIATE_TEST_SUITE_P(Story, DateScreens, ::testing::Values("Form5", "Form6"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace pomrin::testing
