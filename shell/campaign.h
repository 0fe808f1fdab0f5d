#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/form.h"

namespace pomrin {

// A partner's words after a good week of training (null: nobody speaks).
struct Praise {
    const char* great;  // a week's total above 13
    const char* good;   // a total of 10 to 13
};

// What the two chapters' screens share: the calendar of 168 days with its
// line in `Label2(2)`, the week of training on one ability and the exam's
// three subjects. Abilities are `Label1(1..7)`, affection `Label4(1..3)`.
class CampaignScreen : public Form {
public:
    static constexpr int kLastDay = 168;

protected:
    CampaignScreen(App& app, const FormDesign& design, std::vector<Binding> bindings);

    // "4月1週目/残り168日".
    std::string CalendarLine() const;
    void ShowCalendarLine();

    // Tuesday to Saturday on one ability, a gain and a message each day;
    // the week's bonus and praise; then the weekend phase.
    void TrainWeek(int ability, const Praise& praise);

    // Draws the three scores (英語, 数学, 美術: nothing, half or all of the
    // ability), then shows them one by one.
    std::array<double, 3> SitExam();

    // The calendar's own step, run before each training day and after the
    // week; it may end the chapter and the click.
    virtual void TimeProceed() = 0;
    // The buttons of the weekend phase.
    virtual void StartWeekend() = 0;

    Int16 DayCount, HalfWeek, Month, Week;
};

}  // namespace pomrin
