// The roulette quest's wheels, its seven titles and the quiz that three
// lucky numbers pose. A title won is a mark kept in its label.
#include "minigames/form4.h"

#include <algorithm>

#include "minigames/form4_quiz.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr int kWheels = 3;
constexpr int kSpinFaces = 4;  // a spin draws 1 to 4; 5 follows only a 4
constexpr int kAnswerPairs = 4;

// The four triples that give a title at once.
struct TripleTitle {
    int digit;
    int title;
    const char* message;
    const char* hint;  // the roulette's new hint, if any
};
constexpr std::array<TripleTitle, 4> kTriples = {{
    {1, 1, "芥河賞、ゲットだにょ！！！", "111確定です！"},
    {2, 2, "モココン、ゲットだにょ！！！", nullptr},
    {3, 3, "モコ高生クイズ、ゲットだにょ！！！", nullptr},
    {4, 4, "甲モコ園、ゲットだにょ！！！", nullptr},
}};

constexpr std::array<int, 7> kTitles = {1, 2, 3, 4, 6, 7, 8};

// The two quiz titles that call the second monster.
constexpr int kMonsterTitleA = 6;
constexpr int kMonsterTitleB = 7;

}  // namespace

bool Form4::AllTitlesWon() {
    return std::all_of(std::begin(kTitles), std::end(kTitles), [this](int title) { return Won(title); });
}

void Form4::Command1_Click(int wheel) {
    C("Command1", wheel).Enabled = false;
    Rnd().Reseed();
    int digit = Rnd().FloorRoll(kSpinFaces) + 1;
    if (C("Label7", wheel).Number() == digit) digit += 1;
    C("Label7", wheel).Caption = FormatInt(digit);
}

// Run by the attack turn first: all eight tests, in order, on the digits
// as they stand.
void Form4::TitleCheck() {
    std::array<double, kWheels> digits{};
    for (int wheel = 1; wheel <= kWheels; ++wheel) digits[wheel - 1] = C("Label7", wheel).Number();
    const auto shows = [&digits](const std::array<int, kWheels>& wanted) {
        return std::equal(digits.begin(), digits.end(), wanted.begin(), [](double shown, int want) { return shown == want; });
    };
    for (const TripleTitle& triple : kTriples) {
        if (!shows({triple.digit, triple.digit, triple.digit}) || Won(triple.title)) continue;
        MsgBox(triple.message);
        C("Label11", triple.title).Mark = 1;
        if (triple.hint) C("Label15").Caption = triple.hint;
    }
    for (int question = 1; question <= static_cast<int>(quest::kQuiz.size()); ++question) {
        const quest::QuizQuestion& quiz = quest::kQuiz[static_cast<std::size_t>(question - 1)];
        if (!shows(quiz.lucky) || Won(quiz.title)) continue;
        MsgBox(quiz.announcement);
        C("Label10").Caption = quiz.board;
        C("Command11", question).Visible = true;
        C("Command12", question).Visible = true;
    }
    if (Won(kMonsterTitleA) && Won(kMonsterTitleB) && !C("Image1").Visible) {
        C("Image1").Visible = true;
        MsgBox("モコモン弐号機が現れた！（「Ｎ－１」と「モコシックス」が好き！）");
    }
}

void Form4::Command11_Click(int question) { Answer(question, true); }
void Form4::Command12_Click(int question) { Answer(question, false); }

// An answer takes no turn; a title it wins counts at the next judge.
void Form4::Answer(int question, bool saidTrue) {
    if (question <= static_cast<int>(quest::kQuiz.size())) {
        const quest::QuizQuestion& quiz = quest::kQuiz[static_cast<std::size_t>(question - 1)];
        if (saidTrue == quiz.isTrue) {
            C("Label10").Caption = quiz.explanation;
            MsgBox("ご正解！！！");
            C("Label11", quiz.title).Mark = 1;
        } else {
            MsgBox("まちがい！");
        }
    }
    LabelDisapper();
}

// Empties the quiz area: the board and every answer button.
void Form4::LabelDisapper() {
    for (int i = 1; i <= kAnswerPairs; ++i) C("Label12", i).Visible = false;
    C("Label10").Caption = "";
    for (int i = 1; i <= kAnswerPairs; ++i) {
        C("Command11", i).Visible = false;
        C("Command12", i).Visible = false;
    }
}

}  // namespace pomrin
