/*
 * Keeps the chapters' shared calendar, training week and exam. DayCount runs from 0 to kLastDay:
 * TrainWeek adds one per workday, five in all, and Change_Week one per weekend day, so a week is
 * seven days and each 28-day month four weeks. TimeProceed runs before each workday and once after
 * the week; it turns the month when DayCount equals a MonthStart's day, and on kLastDay shows
 * GameOver, unloads the screen and stops the click. The subclass supplies the phase starters these
 * call back.
 */
#include "campaign/campaign.h"

#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr const char* kWorkdays[5] = {"火", "水", "木", "金", "土"};

// The exam's subjects and the ability each is scored from.
struct Subject {
    const char* name;
    int ability;
};
constexpr Subject kSubjects[3] = {{"英語", 1}, {"数学", 2}, {"美術", 7}};

}  // namespace

CampaignScreen::CampaignScreen(App& app, const FormDesign& design, std::vector<Binding> bindings,
                               const CalendarRules& calendar)
    : Form(app, design, std::move(bindings)), calendar_(calendar) {
    Expose("DayCount", DayCount);
    Expose("HalfWeek", HalfWeek);
    Expose("Month", Month);
    Expose("Week", Week);
}

std::string CampaignScreen::CalendarLine() const {
    // With Month 5, Week 2 and DayCount 35 this reads 5月2週目/残り133日.
    return FormatInt(Month) + "月" + FormatInt(Week) + "週目/残り" + FormatInt(kLastDay - DayCount) + "日";
}

void CampaignScreen::ShowCalendarLine() { C("Label2", 2).Caption = CalendarLine(); }

void CampaignScreen::StartCalendar() {
    DayCount = 0;
    HalfWeek = 0;
    Month = 4;
    Week = 1;
    C("Label2", 1).Caption = FormatInt(Month) + "月";
    ShowCalendarLine();
    C("Label2", 3).Caption = "月";
}

// HalfWeek counts weekend days: the first click makes it 1 and stops on Sunday; the second makes
// it 2, which is reset to 0 with Week bumped and the weekday buttons reopened. The line is redrawn
// before Week grows, so it shows the old week until the next TimeProceed.
void CampaignScreen::Change_Week() {
    DayCount += 1;
    HalfWeek += 1;
    C("Label2", 3).Caption = "日";
    WeekendDayBegun();
    if (HalfWeek % 2 != 0) return;  // Sunday
    C("Label2", 3).Caption = "月";
    ShowCalendarLine();
    Week += 1;
    HalfWeek = 0;
    StartWeekdayPhase();
}

// The calendar line is drawn before the month turns as well as after: the
// last month's turn ends the chapter inside TurnMonth, and the first draw
// is the one that shows 残り0日 under its GameOver message.
void CampaignScreen::TimeProceed() {
    ShowCalendarLine();
    for (const MonthStart& start : calendar_.months)
        if (DayCount == start.day) TurnMonth(start);
    C("Label2", 1).Caption = FormatInt(Month) + "月";
    ShowCalendarLine();
    // Command2(1) being enabled marks the weekend phase, so dates open only then, for each partner
    // whose affection is strictly above dateAbove; nothing here closes them.
    if (!C("Command2", 1).Enabled) return;
    for (int partner = 1; partner <= 3; ++partner)
        if (C("Label4", partner).Number() > calendar_.dateAbove) C("Command3", partner).Enabled = true;
}

// The buttons keep their other state: enabling does not show, showing does
// not enable.
void CampaignScreen::TurnMonth(const MonthStart& start) {
    Month = start.month;
    Week = 1;
    for (const ButtonChange& change : start.changes) {
        if (change.onlyWithItem && !C(change.onlyWithItem).Visible) continue;
        Control& button = C(change.button.name, change.button.index);
        switch (change.what) {
            case ButtonChange::Enable: button.Enabled = true; break;
            case ButtonChange::Disable: button.Enabled = false; break;
            case ButtonChange::Show: button.Visible = true; break;
            case ButtonChange::Hide: button.Visible = false; break;
        }
    }
    // Only the last day's start ends the chapter: the GameOver message comes first, then the
    // screen unloads and the rest of the click is stopped.
    if (start.day != kLastDay) return;
    MsgBox("GameOver! 次回作にご期待ください。");
    Unload();
    StopThisClick();
}

void CampaignScreen::TrainWeek(int ability, const Praise& praise) {
    C("Text1").Text = "(自分)";
    C("Text2").Text = " 日々精進";
    int total = 0;
    for (const char* day : kWorkdays) {
        TimeProceed();
        C("Label2", 3).Caption = day;
        const int gain = Rnd().PercentRoll(4) + 1;
        C("Label1", ability).Add(gain);
        MsgBox("能力値" + FormatInt(gain) + "アップ");
        DayCount += 1;
        ShowCalendarLine();
        total += gain;
    }
    // Gains of 3, 3, 3, 3 and 2 total 14: 2 more to the ability and 1 to every partner's
    // affection. A total of 10 to 13 adds 1; 9 or less adds nothing and brings no praise.
    if (total > 13) {
        C("Label1", ability).Add(2);
        for (int partner = 1; partner <= 3; ++partner) C("Label4", partner).Add(1);
        if (praise.great) MsgBox(praise.great);
    } else if (total > 9) {
        C("Label1", ability).Add(1);
        if (praise.good) MsgBox(praise.good);
    }
    // The weekend phase starts before the last TimeProceed so that its check of Command2(1) sees
    // the weekend and opens the dates that are due.
    StartWeekend();
    TimeProceed();
}

std::array<double, 3> CampaignScreen::SitExam() {
    std::array<double, 3> scores{};
    for (std::size_t s = 0; s < scores.size(); ++s) {
        const int k = Rnd().PercentRoll(3);
        scores[s] = RoundHalfEven(C("Label1", kSubjects[s].ability).Number() * k / 2);
    }
    // All three scores are drawn before the first message is shown.
    for (std::size_t s = 0; s < scores.size(); ++s)
        MsgBox(std::string(kSubjects[s].name) + FormatNumber(scores[s]) + "点");
    return scores;
}

}  // namespace pomrin
