#pragma once
// The quest's quiz about the general after whom 勇者ピヨダン is named: true
// or false statements that a lucky number poses on the board.
#include <array>

namespace pomrin::quest {

struct QuizQuestion {
    std::array<int, 3> lucky;  // the digits that pose it: left, middle, right
    int title;                 // the title a right answer wins
    const char* announcement;
    const char* board;  // what the board shows
    bool isTrue;        // the right answer: "正解！" (true) or "間違い！" (false)
    const char* explanation;
};

// Questions 1 to 3, answered with Command11(i) / Command12(i).
inline constexpr std::array<QuizQuestion, 3> kQuiz = {{
    {{1, 2, 3}, 6, "ラッキーナンバー123です！！！さて、モコークイズの出題です！！！",
     "クイズ：" "ピヨダンの名の由来となった武将は、関ヶ原の戦いで西軍について戦った。", false,
     "主君に仕えた七将の一人で、主君の亡き後は東軍の総大将に従いました。"},
    {{5, 4, 3}, 7, "ラッキーナンバー543です！！！さて、モコークイズの出題です！！！",
     "クイズ：" "遊びの「虎拳」は、ピヨダンの名の由来となった武将の有名な虎退治から生まれた。", true,
     "江戸時代に、「虎拳」が祇園で流行ったそうです。"},
    {{2, 3, 4}, 8, "ラッキーナンバー234です！！！さて、モコークイズの出題です！！！",
     "クイズ：" "ピヨダンの名の由来となった築城の名人は、領地の農政でも手腕を発揮した。", true,
     "今も故郷の人々に敬われ、史跡や祭りでその姿に会えます。"},
}};

// A fourth statement that the design keeps but no lucky number poses.
inline constexpr const char* kUnposedQuestion =
    "クイズ：" "ピヨダンの名の由来となった武将は、将軍に命じられて自慢のひげを剃った。";

}  // namespace pomrin::quest
