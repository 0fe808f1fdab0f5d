// The second-year screen's weekend: five leisure activities with five
// outcomes each, the two dates the items unlock, and the prize draw.
#include "chapter2/form3.h"

#include <array>
#include <vector>

#include "chapter2/stories.h"
#include "links/openers.h"
#include "shell/module1.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

// Which counter a Change adds to: an ability label, a partner's affection label, the Label3 point
// count, or the MocoPoint value kept in Shared() rather than in a control.
enum class Target { Ability, Affection, Points, MocoPoint };

// One signed step on one counter; a negative delta lowers it, as in the skating outcome that costs
// 50 MocoPoint and 50 points.
struct Change {
    Target target;
    int index;  // ability 1-7 or partner 1-3; unused for the points
    int delta;
};

// When an outcome's message box shows: before the text boxes, after them,
// or not at all.
enum class When { None, First, After };

// Leisure plays an outcome in this order: the message when First, the before changes, the speaker
// into Text1 and the line into Text2, the message when After, then the changes. Outcomes marked
// None carry a null message, which is never shown.
struct Outcome {
    When when;
    const char* message;
    const char* speaker;
    std::string_view line;
    std::vector<Change> changes;       // applied last, in order
    std::vector<Change> before = {};   // applied before the text boxes
};

using Activity = std::array<Outcome, 5>;

// Shorthands for the table; the point targets carry index 0, which apply never reads.
constexpr Change OnAbility(int i, int d) { return {Target::Ability, i, d}; }
constexpr Change OnAffection(int k, int d) { return {Target::Affection, k, d}; }
constexpr Change OnPoints(int d) { return {Target::Points, 0, d}; }
constexpr Change OnMoco(int d) { return {Target::MocoPoint, 0, d}; }

// Indexed by the button: Command2(1) to Command2(5).
const std::array<Activity, 5>& Activities() {
    // Five activities of five outcomes each, in button order. Leisure picks the column with a roll
    // and reads both indices through at(), so an index out of range throws rather than reading
    // past the table.
    static const std::array<Activity, 5> table = {{
        {{  // 川辺で散歩
            {When::First, "ラツミさんから、メールだ！", "ラツミ",
             "グーテン・ターグ！ダーリン！ 私のプラモ、3色成形よ！", {OnAffection(2, 1)}},
            {When::First, "鯛子さんが、川辺でジョギング中だ！", "鯛子",
             "懸命に運動して流す汗。これこそ、青春よ!!!", {OnAffection(1, 2)}},
            {When::First, "和歌さんが、買い物袋を持って帰宅中（？）だ！", "和歌",
             "「また、学校でね・・・」", {OnAbility(6, 1)}},
            {When::First, "おっと、1年生のぷにみからメールだっ！", "ＦＲＯＭ：ＰＵＮＩＭＩ",
             chapter2::kPunimiMailLine, {OnAbility(6, 1)}},
            {When::First, "あれっ？プニミさんが誰かを連れている。", "プニミ",
             "「この子、私の妹のなぎさ。よろしくね。」", {OnAbility(6, 5)}},
        }},
        {{  // 自己啓発
            {When::First, "証券会社で行われるセミナーに行ってみた。そしたら、変な友人ができた", "尊・損氏",
             "買って売って、動かざるごと山の如し。売買時の手数料に気をつけろ！！！", {OnAbility(3, 1)}},
            {When::First, "太った猫のために、猫のダイエットセミナーに行ってきた。", "猫",
             "にゃん、にゃん（今回は、バトルゲームでアイテム収集よ！！！）", {OnAbility(3, 1)}},
            {When::First, "「日計ビジネス」を読んだ", "（自分）",
             "今、自宅で使うハンバーグの高級ボゥルが売れている！らしい", {OnAbility(3, 1)}},
            {When::First, "「週間ぷにるる -ザ・ダメゲー攻略」を読んだ", "（自分）",
             "ミニゲームは基本総当りだが、2回以上そのボタンを押すの・・・", {OnAbility(3, 1)}},
            {When::First, "クソゲー「モコモン」で暇をつぶした。", "（自分）",
             "？　ゲームの攻略テクが上がった？", {OnPoints(30)}},
        }},
        {{  // プラモ
            {When::None, nullptr, "!!!", "塗装がすすんだ。誰かの好感度が上がった気がする。", {OnAffection(2, 6)}},
            {When::After, "しくった！！！フルスクラッチは、やはり難しい！", "（自分）", "・・・・", {OnAffection(2, -1)}},
            {When::After, "ラツコから、メールだ。雑学もややアップ！", "ラツコのメール！",
             "塗装の前は、必ずプラモを洗剤で優しく洗うこと！約束よ！", {OnAffection(2, 3), OnAbility(3, 1)}},
            {When::After, "塗装中に、メールにお知らせが！", "自分",
             "ラツコから、メールが来た！「＊？Ｅ赤・？汗K・・」。文字化け！", {OnAffection(2, 1), OnAbility(3, 1)}},
            {When::First, "なんか、これ、プニミの妹に似てるなぁ。", "自分", "!!！", {OnPoints(30)}},
        }},
        {{  // スケート
            {When::After, "帰り道に、自分用のカーリング用品を買わされた。", "鯛子", "あなたも、カーリングしたら？",
             {OnMoco(-50), OnPoints(-50)}, {OnAffection(1, 1)}},
            {When::None, nullptr, "鯛子", "鯛子さんが、スケートリングで、カーリングの練習をしていた！！！",
             {OnAffection(1, 2)}},
            {When::None, nullptr, "（自分）", "滑りがうまくなった気がする・・", {OnAbility(4, 3)}},
            {When::None, nullptr, "（自分）", "あれ？あそこにいるのは、和歌さんじゃ（誰かといるぞ！）・・",
             {OnAbility(4, 1), OnAffection(3, 1)}},
            {When::None, nullptr, "（自分）", "あれ？ぷにみが滑ってるぞ！", {OnAbility(6, 1)}},
        }},
        {{  // アマチュア無線
            {When::First, "電波がつながったぞ？！", "ラツミさんからの電波",
             "「ウイ、アンシャンテ！ダーリン！ この週末で、3体フルスクラッチ仕上げるわよ！」", {OnAffection(2, 8)}},
            {When::First, "和歌さんと電波が繋がった！（彼女も、無線家？）", "WAKA: （モールス信号）",
             "ココロと、尊い命をすり減らしながら、ワタクシは生きていく・", {OnAffection(3, 2)}},
            {When::None, nullptr, "自分", "雑学系知識が増えた気がする・・",
             {OnAbility(1, 2), OnAbility(2, 3), OnAbility(3, 10)}},
            {When::None, nullptr, "茂古仙人 on the moon？", "ご褒美じゃ！・・(能力値大幅アップ！)",
             {OnAbility(1, 2), OnAbility(2, 2), OnAbility(6, 10)}},
            {When::None, nullptr, "（電波）", "ISHI ISHI KUTSU MUTEKI", {OnAbility(3, 2)}},
        }},
    }};
    return table;
}

}  // namespace

// Sorts a weekend click after Command2_Click has already spent the day: 1 to 5 play a leisure
// activity, 0 and 6 the two item-unlocked dates, and 7 the prize draw. Any other index does
// nothing.
void Form3::Weekend(int index) {
    if (index >= 1 && index <= 5) return Leisure(index);
    if (index == 0 || index == 6) return WeekendDate(index);
    if (index == 7) return PrizeDraw();
}

// Example: Command2(3) with a roll of 1 picks the second プラモ outcome. The text boxes fill, the
// failure message shows, then partner 2's affection drops by 1.
void Form3::Leisure(int activity) {
    const Outcome& o = Activities().at(static_cast<std::size_t>(activity - 1))
                           .at(static_cast<std::size_t>(Rnd().PercentRoll(5)));
    // Applies the changes in vector order; MocoPoint changes write Shared() directly and leave
    // Label3 alone.
    const auto apply = [&](const std::vector<Change>& changes) {
        for (const Change& c : changes) {
            switch (c.target) {
                case Target::Ability: Ability(c.index).Add(c.delta); break;
                case Target::Affection: Affection(c.index).Add(c.delta); break;
                case Target::Points: Points().Add(c.delta); break;
                case Target::MocoPoint: Shared().MocoPoint += c.delta; break;
            }
        }
    };
    if (o.when == When::First) MsgBox(o.message);
    // Only the first skating outcome has before changes: partner 1 gains 1 affection before its
    // text shows.
    apply(o.before);
    C("Text1").Text = o.speaker;
    C("Text2").Text = std::string(o.line);
    if (o.when == When::After) MsgBox(o.message);
    apply(o.changes);
}

// Index 0 is Command2(0), shown while the ticket is owned, and opens 和歌's story on the second date
// screen with portrait 3. Index 6, shown while the bowl is owned, opens ラツミ's story with portrait
// 2.
void Form3::WeekendDate(int index) {
    if (index == 0) {
        MsgBox("和歌さんとデートだ");
        OpenDate(app_, DateWindow::Second, {3}, chapter2::kMomijiStory);
    } else {
        MsgBox("ラツミさんとデートだ");
        OpenDate(app_, DateWindow::Second, {2}, chapter2::kLighthouseStory);
    }
}

// Each click before the caption change is an entry. Six entries bring PrizeCount to 6; on the next
// weekend day WeekendDayBegun renames Command2(7) and sets the count to 7. From then on the click
// opens the novel without counting.
void Form3::PrizeDraw() {
    if (C("Command2", 7).Caption != "ライトノベル") {
        MsgBox("「ザ・懸賞」の懸賞に応募した。楽しみ・・・");
        PrizeCount += 1;
        return;
    }
    OpenNovel(app_, *this);
}

}  // namespace pomrin
