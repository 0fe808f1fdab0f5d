// Every replay of the suite, played through the real windows under the
// offscreen platform, prints exactly what the headless run prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <sstream>

#include "tests/window_harness.h"

namespace pomrin::testing {
namespace {

class WindowReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowReplay, PrintsTheHeadlessTranscript) {
    const std::string script = ReadFile(ScriptPath(GetParam(), ".script"));
    EXPECT_EQ(RunHeadless(script), RunInWindows(script));
}

INSTANTIATE_TEST_SUITE_P(Scripts, WindowReplay, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return info.param; });

TEST(Windows, WidgetsAreNamedAndPlacedAsDesigned) {
    // print reads the widgets under --gui, so a caption and a state prove the
    // widget exists under its design name; snap draws the whole window at
    // its design size (6465 x 5205 twips, 15 to a pixel).
    const auto picture = std::filesystem::current_path() / "pomrin_title.png";
    std::filesystem::remove(picture);
    const std::string transcript = RunInWindows(
        "print Form1.Command1.Enabled\nprint Form1.Label2(1)\nsnap Form1 " + picture.string() + "\nclose Form1\n");
    EXPECT_EQ(transcript,
              "Form1.Command1.Enabled = true\n"
              "Form1.Label2(1) = パッション　フォー　プリンス　ウィズ　ホワイトホース。\n"
              "end\n");
    const QImage image(QString::fromStdString(picture.string()));
    EXPECT_EQ(image.size(), QSize(431, 347));
    std::filesystem::remove(picture);
}

}  // namespace
}  // namespace pomrin::testing

int main(int argc, char** argv) {
    // The windows are real, the screen is not (a test that needs X says so).
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("POMRIN_TEST_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
