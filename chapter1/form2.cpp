#include "chapter1/form2.h"

#include "links/openers.h"
#include "shell/app.h"
#include "shell/numtext.h"

namespace pomrin {
namespace {

ButtonChange Enable(int event) { return {ButtonChange::Enable, {"Command3", event}}; }
ButtonChange Disable(int event) { return {ButtonChange::Disable, {"Command3", event}}; }

// Each month closes the last month's event and opens its own; a date opens
// above an affection of 7.
const CalendarRules& Calendar() {
    static const CalendarRules rules{
        .months = {
            {28, 5, {Enable(4)}},
            {56, 6, {Disable(4), Enable(5)}},
            {84, 7, {Disable(5), Enable(0)}},
            {112, 8, {Disable(0), Enable(6)}},
            {140, 9, {Disable(6), Enable(7)}},
            {CampaignScreen::kLastDay, 10, {Disable(7)}},
        },
        .dateAbove = 7,
    };
    return rules;
}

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

Form2::Form2(App& app) : CampaignScreen(app, Form2Design(), Handlers(), Calendar()) { Expose("Money", Money); }

void Form2::Initialize() {
    for (int i = 1; i <= 7; ++i) C("Label1", i).Caption = "10";
    StartWeekdayPhase();
    C("Command3", 0).Enabled = false;
    StartCalendar();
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

void OpenFirstYear(App& app) { app.Screen<Form2>().Show(); }

}  // namespace pomrin
