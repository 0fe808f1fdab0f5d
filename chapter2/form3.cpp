// The second-year screen: set-up, the calendar and weekday training.
#include "chapter2/form3.h"

#include <algorithm>
#include <array>
#include <vector>

#include "links/openers.h"
#include "shell/module1.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr int kPartners = 3;
constexpr int kAbilities = 7;

ButtonChange Show(int event) { return {ButtonChange::Show, {"Command3", event}}; }
ButtonChange Hide(int event) { return {ButtonChange::Hide, {"Command3", event}}; }
// Shown only while the item is owned.
ButtonChange ShowWith(const char* item, const char* button, int index) {
    return {ButtonChange::Show, {button, index}, item};
}

// Each month shows its events and hides the last month's; the ticket
// (Label11) and the bowl (Label14) open more. A date opens above an
// affection of 10.
const CalendarRules& Calendar() {
    static const CalendarRules rules{
        .months = {
            {28, 5, {Show(4)}},
            {56, 6, {Show(5), Hide(4)}},
            {84, 7, {Show(0), Show(8), Hide(5)}},
            {112, 8, {Show(6), Hide(0), Hide(8), ShowWith("Label11", "Command3", 9)}},
            {140, 9, {Show(7), Hide(6), Hide(9), ShowWith("Label14", "Command2", 6), ShowWith("Label11", "Command2", 0)}},
            {CampaignScreen::kLastDay, 10, {Hide(7)}},
        },
        .dateAbove = 10,
    };
    return rules;
}

// A partner's words after a good week of training, by ability, 文系学問 to 美術.
constexpr std::array<Praise, kAbilities> kTrainingLines = {{
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"和歌：「もう少し、あなたと出会うのが早ければ・・・」", "ラツコ：「ワタシも、フルスクラッチ頑張るね！」"},
    {"鯛子：「・・・（ぽっ！）今度、ワタシの道場に来ない？」",
     "鯛子：「最近、骨格良くなったんじゃない？ワタシの空手の相手をして欲しいわ。」"},
    {"ぷにみ：「すっげー・・、すっごーい！！すてきっ！！」", "和歌：「（ぽっ！）・・・」"},
    {"猫：「にゃおーーん！（何かおくれ！）」", "猫：「にゃおーん！（茂古仙人は、じゃんけんが好きにょ）」"},
    {"1年生のぷにみからメールだ：「今度、デッサンモデルになるね！」", "愛しのぷにみ? からメールだ：「浮気しちゃダメよ！」"},
}};

// The event buttons other than the three dates.
constexpr std::array<int, 7> kEventButtons = {0, 4, 5, 6, 7, 8, 9};

}  // namespace

std::vector<Binding> Form3::Handlers() {
    return {
        On("Command1", 1, 7, &Form3::Command1_Click),
        On("Command2", 0, 7, &Form3::Command2_Click),
        On("Command3", 0, 9, &Form3::Command3_Click),
    };
}

Form3::Form3(App& app) : CampaignScreen(app, Form3Design(), Handlers(), Calendar()) {
    Expose("PrizeCount", PrizeCount);
    Expose("SalonVisited", SalonVisited);
}

// Initialize's first control access loads the screen, whose Load runs a
// whole INI01 of its own; this one then carries on with the same result.
void Form3::Initialize() { INI01(); }
void Form3::Load() { INI01(); }

void Form3::Command1_Click(int index) {
    TrainWeek(index, kTrainingLines.at(static_cast<std::size_t>(index - 1)));
}

// Every weekend activity and every event spends one weekend day first.
void Form3::Command2_Click(int index) {
    Change_Week();
    TimeProceed();
    Weekend(index);
}

void Form3::Command3_Click(int index) {
    Change_Week();
    TimeProceed();
    Event(index);
}

void Form3::INI01() {
    Points().Add(Shared().MocoPoint);
    PrizeCount = 0;
    for (int i = 1; i <= kAbilities; ++i) {
        Ability(i).Caption = "10";
        C("Command1", i).Enabled = true;
        C("Command2", i).Enabled = false;
    }
    for (int k = 1; k <= kPartners; ++k) C("Command3", k).Enabled = false;
    for (int i : {0, 4, 5, 6, 7}) C("Command3", i).Visible = false;
    StartCalendar();
    C("Label11").Visible = false;
    C("Label14").Visible = false;
    C("Command2", 6).Visible = false;
    C("Command2", 0).Visible = false;
    C("Command3", 8).Visible = false;
    C("Command3", 9).Visible = false;
    SalonVisited = 0;
}

// Weekday phase: training open, weekend and events closed; the weekend
// phase the other way round. The dates are closed on Mondays only: in the
// weekend they open by affection (TimeProceed).
void Form3::SetWeekdayButtons(bool weekday) {
    for (int i = 1; i <= kAbilities; ++i) {
        C("Command1", i).Enabled = weekday;
        C("Command2", i).Enabled = !weekday;
    }
    C("Command2", 0).Enabled = !weekday;
    for (int i : kEventButtons) C("Command3", i).Enabled = !weekday;
    if (weekday)
        for (int k = 1; k <= kPartners; ++k) C("Command3", k).Enabled = false;
}

// The prize is announced on the first weekend day after the sixth entry.
void Form3::WeekendDayBegun() {
    if (PrizeCount != 6) return;
    C("Command2", 7).Caption = "ライトノベル";
    MsgBox("なんと！懸賞に当たりました！ライトノベルをゲットです！！！");
    PrizeCount = 7;
}

void Form3::PointsWon(Int16 points) {
    Int16 sum = Int16::Floor(Points().Number());
    sum += points;
    Points().Caption = FormatInt(sum);
}

void OpenSecondYear(App& app) { app.Screen<Form3>().Show(); }

}  // namespace pomrin
