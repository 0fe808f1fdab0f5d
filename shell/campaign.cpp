/*
 * The steps both chapter screens share: the calendar line, a training week and the exam. All of
 * them read and write numbers kept in the captions of Label1, Label2 and Label4 through
 * Control::Number and Add. TrainWeek calls the chapter's own TimeProceed before each day, then
 * StartWeekend and one more TimeProceed after the fifth day.
 */
#include "shell/campaign.h"

#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

// One per training day, shown in Label2(3) as that day starts.
constexpr const char* kWorkdays[5] = {"火", "水", "木", "金", "土"};

// The exam's subjects and the ability each is scored from.
struct Subject {
    const char* name;
    int ability;
};
// The ability is an index into Label1: 英語 uses Label1(1), 数学 Label1(2), 美術 Label1(7).
constexpr Subject kSubjects[3] = {{"英語", 1}, {"数学", 2}, {"美術", 7}};

}  // namespace

CampaignScreen::CampaignScreen(App& app, const FormDesign& design, std::vector<Binding> bindings)
    : Form(app, design, std::move(bindings)) {
    Expose("DayCount", DayCount);
    Expose("HalfWeek", HalfWeek);
    Expose("Month", Month);
    Expose("Week", Week);
}

std::string CampaignScreen::CalendarLine() const {
    // Days left count down from kLastDay; DayCount 10 gives "残り158日".
    return FormatInt(Month) + "月" + FormatInt(Week) + "週目/残り" + FormatInt(kLastDay - DayCount) + "日";
}

void CampaignScreen::ShowCalendarLine() { C("Label2", 2).Caption = CalendarLine(); }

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
    // A total above 13 adds 2 to the ability and 1 to each partner's affection; 10 to 13 adds 1; 9
    // or less adds nothing.
    if (total > 13) {
        C("Label1", ability).Add(2);
        for (int partner = 1; partner <= 3; ++partner) C("Label4", partner).Add(1);
        if (praise.great) MsgBox(praise.great);
    } else if (total > 9) {
        C("Label1", ability).Add(1);
        if (praise.good) MsgBox(praise.good);
    }
    StartWeekend();
    TimeProceed();
}

std::array<double, 3> CampaignScreen::SitExam() {
    std::array<double, 3> scores{};
    for (std::size_t s = 0; s < scores.size(); ++s) {
        const int k = Rnd().PercentRoll(3);
        // The division is in doubles, so an ability of 35 with k of 1 gives 17.5, which rounds
        // half to even to 18.
        scores[s] = RoundHalfEven(C("Label1", kSubjects[s].ability).Number() * k / 2);
    }
    // All three scores are drawn before the first is shown.
    for (std::size_t s = 0; s < scores.size(); ++s)
        MsgBox(std::string(kSubjects[s].name) + FormatNumber(scores[s]) + "点");
    return scores;
}

}  // namespace pomrin
