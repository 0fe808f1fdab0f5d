#include "chapter1/form2.h"

#include "shell/random_source.h"

namespace pomrin {
namespace {

// One outcome of a weekend activity, played in this order: the partner's
// affection (0: none), the two text boxes, the message (null: none), then
// one point on each listed ability (0: none).
struct Outcome {
    int partner;
    const char* who;
    const char* says;
    const char* message;
    int abilities[3];
};

// The five rolled activities, Command2(1) to Command2(5), by roll 0, 1, 2.
const Outcome kActivities[5][3] = {
    {  // 買い物
        {1, "ぷにみ", "こんにちは。天気がいいですねぇ。", nullptr, {}},
        {0, "ぷにみ", "・・・", nullptr, {}},
        {0, "（自分）", "空気がおいしいなぁ", nullptr, {6}},
    },
    {  // 犬の散歩
        {2, "マリリン", "はーい！よちよち！", nullptr, {}},
        {0, "犬", "わんわん", nullptr, {}},
        {0, "（自分）", "空気がおいしいなぁ", nullptr, {6}},
    },
    {  // プラモ
        {3, "!!!", "塗装がすすんだ。誰かの好感度が上がった気がする。", nullptr, {}},
        {0, "（自分）", "・・・・", "ブラモの神に一歩近づいた。", {}},
        {0, "（自分）", "逃げちゃいたい！逃げてもいい？逃げちゃえ！", nullptr, {2, 3}},
    },
    {  // スケート
        {3, "ゴロタマン", "私はSよ。あなたは、M？", "自分は困惑した・・・", {}},
        {0, "（自分）", "今度は友達と来よう", nullptr, {}},
        {0, "（自分）", "滑りがうまくなった気がする・・", nullptr, {4}},
    },
    {  // 読書
        {2, "（自分）", "（あの子と仲良くなれるかな？）", nullptr, {}},
        {0, "（自分）", "日々精進", nullptr, {}},
        {0, "自分", "知識が増えた気がする・・", nullptr, {1, 2, 3}},
    },
};

}  // namespace

// A weekend click: a day passes, then the activity (unless the chapter
// ended on that day).
void Form2::WeekendActivity(int which) {
    Change_Week();
    TimeProceed();
    if (which == 6) return MsgBox("何も起こらなかった？");
    if (which == 7) return MsgBox("バイトした。高校生なので、バイト代は親に渡した。");
    const Outcome& outcome = kActivities[which - 1][Rnd().PercentRoll(3)];
    if (outcome.partner) C("Label4", outcome.partner).Add(1);
    Speak(outcome.who, outcome.says);
    if (outcome.message) MsgBox(outcome.message);
    for (int ability : outcome.abilities)
        if (ability) C("Label1", ability).Add(1);
}

}  // namespace pomrin
