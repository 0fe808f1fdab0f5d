#include "chapter1/form2.h"

#include "shell/numtext.h"

namespace pomrin {
namespace {

// The month changes: on these days the month and week are set and one
// event closes while the next one opens (-1: none).
struct MonthChange {
    int day, month, disable, enable;
};
constexpr MonthChange kMonthChanges[] = {
    {28, 5, -1, 4},  {56, 6, 4, 5},  {84, 7, 5, 0},
    {112, 8, 0, 6}, {140, 9, 6, 7}, {CampaignScreen::kLastDay, 10, 7, -1},
};

// What a partner (or the dog) says after a good week of training: a week of
// 14 or more, a week of 10 to 13. Book learning impresses nobody.
constexpr Praise kPraise[8] = {
    {},
    {},
    {},
    {"ぷにみ：「すっ、すごーい！！」", "ぷにみ：「最近頑張ってるね！」"},
    {"ぷにみ：「・・・（ぽっ！）」", "ぷにみ：「最近いけてるね」"},
    {"ぷにみ：「すっごーい！！」", "ぷにみ：「たくましくなったね」"},
    {"犬：「わわおーーん！」", "犬：「わんわん、わん！」"},
    {"ぷにみ：「今度、デッサンモデルになるね！」", "ぷにみ：「最近頑張ってるね！」"},
};

}  // namespace

std::vector<Binding> Form2::Handlers() {
    return {
        On("Command1", 1, 7, &Form2::Train),
        On("Command2", 1, 7, &Form2::WeekendActivity),
        On("Command3", 0, 7, &Form2::EventOrDate),
    };
}

Form2::Form2(App& app) : CampaignScreen(app, Form2Design(), Handlers()) { Expose("Money", Money); }

void Form2::Initialize() {
    for (int i = 1; i <= 7; ++i) C("Label1", i).Caption = "10";
    StartWeekdayPhase();
    C("Command3", 0).Enabled = false;
    DayCount = 0;
    HalfWeek = 0;
    Month = 4;
    Week = 1;
    C("Label2", 1).Caption = FormatInt(Month) + "月";
    ShowCalendarLine();
    C("Label2", 3).Caption = "月";
    C("Label3").Caption = FormatInt(Money);
}

// Monday: training opens, the weekend and the dates close. The exam button
// keeps its state.
void Form2::StartWeekdayPhase() {
    for (int i = 1; i <= 7; ++i) {
        C("Command1", i).Enabled = true;
        C("Command2", i).Enabled = false;
        C("Command3", i).Enabled = false;
    }
}

// One weekend day passes: Sunday after the first weekend click, Monday (and
// a new week) after the second.
void Form2::Change_Week() {
    DayCount += 1;
    HalfWeek += 1;
    C("Label2", 3).Caption = "日";
    if (HalfWeek % 2 != 0) return;
    C("Label2", 3).Caption = "月";
    ShowCalendarLine();
    Week += 1;
    HalfWeek = 0;
    StartWeekdayPhase();
}

// Refreshes the calendar, turns the month, ends the chapter on its last day
// (the click that got here stops), and at weekends opens the dates of the
// partners who like the player enough.
void Form2::TimeProceed() {
    ShowCalendarLine();
    for (const MonthChange& change : kMonthChanges) {
        if (DayCount != change.day) continue;
        Month = change.month;
        if (change.disable >= 0) C("Command3", change.disable).Enabled = false;
        Week = 1;
        if (change.enable >= 0) C("Command3", change.enable).Enabled = true;
    }
    if (DayCount == kLastDay) {
        MsgBox("GameOver! 次回作にご期待ください。");
        Unload();
        StopThisClick();
    }
    C("Label2", 1).Caption = FormatInt(Month) + "月";
    ShowCalendarLine();
    if (!C("Command2", 1).Enabled) return;
    for (int n = 1; n <= 3; ++n)
        if (C("Label4", n).Number() > 7) C("Command3", n).Enabled = true;
}

void Form2::Train(int ability) { TrainWeek(ability, kPraise[ability]); }

// Saturday evening: training closes, the weekend opens.
void Form2::StartWeekend() {
    for (int j = 1; j <= 7; ++j) {
        C("Command1", j).Enabled = false;
        C("Command2", j).Enabled = true;
    }
}

void Form2::Speak(const char* who, const char* says) {
    C("Text1").Text = who;
    C("Text2").Text = says;
}

}  // namespace pomrin
