// The second-year screen's events: the exam, the three partners' dates,
// the visit, the amusement park, and the gateways to the minigames: the
// ruins' ball battle, ラツミ's roulette quest, the training camp's ghost
// test and the tanning salon's battle.
#include "chapter2/form3.h"

#include <array>

#include "chapter2/stories.h"
#include "links/openers.h"
#include "shell/module1.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr int kLongDateAffection = 50;  // above it a date is the long one
constexpr int kBonusAbility = 50;       // above it a short date adds affection

struct ShortDateText {
    std::array<const char*, 2> first;   // r = 0
    std::array<const char*, 2> second;  // r = 1
    std::array<int, 2> bonusAbilities;  // each one above kBonusAbility adds 3
};

// By partner: 鯛子, ラツミ, 和歌.
constexpr std::array<ShortDateText, 3> kShortDates = {{
    {{"鯛子さんは、2人きりだと黙り込んでしまう。そして照れ屋で、ボクのふとももをパシパシたたく・・",
      "見かけとは裏腹に、そのたたきが強すぎるんだ・・・また、あざが増えちゃった。"},
     {"鯛子さんは、今日は機嫌がいい。お気に入りのプロサッカーチームが昨日勝ったからだ。",
      "なので、川辺で二人きりで、フットサルをした。すごいきつい一日だった。"},
     {4, 5}},
    {{"ﾗﾂｺ：「ごめんなさい、私の話偏ってるでしょ。次のデートは昆虫の・・・",
      "ﾗﾂｺ：「・・プラモの多関節へのグリスの塗り方について、語ってもいいかしら？"},
     {"ﾗﾂｺ：「ごめんなさい、私の話偏ってるでしょ。私、自分でも分かってるの。",
      "ﾗﾂｺ：「・・レパートリーの幅を増やすつもりが、深さを広げ気味なの。ねぇ、どうして？"},
     {2, 3}},
    {{"ﾜｶさんは、究極のロマンチストだ。",
      "ﾜｶ「あら！久方の光の射す方から、殿方が現れたと思ったら、あなた様だったなんて！」"},
     {"今日のﾜｶさんは、機嫌が悪い。", "ﾜｶ「あら！一体全体、あなたは、私に何が言いたいのかしら？」"},
     {1, 7}},
}};

const std::array<std::span<const std::string_view>, 3> kLongDates = {{
    chapter2::kTaikoDateStory,
    chapter2::kRatsumiDateStory,
    chapter2::kWakaDateStory,
}};

}  // namespace

void Form3::Event(int index) {
    switch (index) {
        case 0: return Exam();
        case 1:
        case 2:
        case 3: return Date(index);
        case 4: return ExploreRuins();
        case 5: return RatsumiRequest();
        case 6: return TrainingCamp();
        case 7: return TanningSalon();
        case 8: return Visit();
        case 9: return AmusementPark();
    }
}

void Form3::Exam() {
    for (double score : SitExam())
        if (score <= 85) return;
    MsgBox("学年3位になった。");
    Affection(1).Add(6);
    Affection(2).Add(8);
    Affection(3).Add(10);
}

void Form3::Date(int partner) {
    Affection(partner).Add(2);
    if (Affection(partner).Number() > kLongDateAffection)
        OpenDate(app_, DateWindow::First, {partner}, kLongDates.at(static_cast<std::size_t>(partner - 1)));
    else
        ShortDate(partner);
}

void Form3::ShortDate(int partner) {
    const ShortDateText& text = kShortDates.at(static_cast<std::size_t>(partner - 1));
    Rnd().Reseed();
    const auto& pair = Rnd().PercentRoll(2) == 0 ? text.first : text.second;
    for (const char* line : pair) MsgBox(line);
    for (int ability : text.bonusAbilities)
        if (Ability(ability).Number() > kBonusAbility) Affection(partner).Add(3);
}

// The gateway to the ball battle, which gives the bowl back when it is won.
void Form3::ExploreRuins() {
    if (C("Label14").Visible) {
        MsgBox("このボゥル、どこで使うのかな？");
        return;
    }
    MsgBox("放課後、学校裏の廃墟ビルに忍び込んだ。そこに一台のTVゲームがあった！今月中にクリアだぁ！");
    OpenBallBattle(app_, *this);
}

// ラツミ's request: the roulette quest, which gives the ticket; once the
// ticket is owned only its message.
void Form3::RatsumiRequest() {
    if (C("Label11").Visible) {
        MsgBox("「茂古の券」は、微妙なデザインな代物だ・・・");
        return;
    }
    MsgBox("ラツミさんから、早急に家に来て欲しいと連絡があった。今月で、このゲームを必ずクリアしてと！");
    OpenRouletteQuest(app_, *this);
}

void Form3::Visit() {
    MsgBox("プニミに呼ばれて、プニミ家へ行った。しかし、不在だったが・・・");
    MsgBox("ナギサ：お姉ちゃんはいないよ。（ナギサちゃんは、飛び級で3年生らしい？）");
}

void Form3::AmusementPark() {
    MsgBox("遊園地へ来るようにラツミから、連絡があった。");
    OpenDate(app_, DateWindow::First, {2, 4}, chapter2::kParkStory);
}

void Form3::TrainingCamp() {
    MsgBox("合宿に行った。そして夜に、肝試しをやるはめに！");
    OpenGhostTest(app_, *this);
}

// Once a chapter: the abilities, weighted, join the point count, and the
// battle opens with the new total.
void Form3::TanningSalon() {
    if (SalonVisited == 1) {
        MsgBox("サロンに行けるのは、一度だけです。");
        return;
    }
    SalonVisited = 1;
    MsgBox("なんと、学校の不良が日焼けサロンに来ていて、ガンを飛ばされた！バトルに突入です！");
    const Int16 half = Int16::Floor(IntPart(Ability(1).Number() / 2) + IntPart(Ability(2).Number() / 2) +
                                    IntPart(Ability(3).Number() / 2));
    MsgBox("文系値と理系値と雑学値のレートは1/2倍なので" + FormatInt(half) + " です(この値を加算）");
    const Int16 whole =
        Int16::Floor(IntPart(Ability(4).Number()) + IntPart(Ability(5).Number()) + IntPart(Ability(7).Number()));
    MsgBox("雑学値と筋トレ値と美術値のレートは1倍なので" + FormatInt(whole) + "です（この値を加算）");
    const Int16 luck = Int16::Floor(IntPart(Ability(6).Number()) * 3);
    MsgBox("運の値のレートは3倍なので" + FormatInt(luck) + "です（この値を加算）");
    Points().SetNumber(IntPart(Points().Number()) + half + whole + luck);
    Shared().MocoPoint = Int16::RoundHalfEven(Points().Number());
    OpenDelinquentBattle(app_, *this, Shared().MocoPoint);
}

}  // namespace pomrin
