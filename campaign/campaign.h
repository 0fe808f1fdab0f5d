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

// What a month's first day does to one button of the chapter's screen.
struct ButtonChange {
    enum What { Enable, Disable, Show, Hide };
    What what;
    ControlRef button;
    // A button shown only while this item label is visible (null: always).
    const char* onlyWithItem = nullptr;
};

// A month's first day: the month it starts and what it does to the buttons.
struct MonthStart {
    int day;
    int month;
    std::vector<ButtonChange> changes;
};

// What sets one chapter's calendar apart: its months, and the affection
// above which a partner's date opens at the weekend.
struct CalendarRules {
    std::vector<MonthStart> months;
    double dateAbove;
};

// What the two chapters' screens share: the calendar of 168 days with its
// line in `Label2(2)` (`Label2(1)` the month, `Label2(3)` the day of the
// week), the week of training on one ability and the exam's three
// subjects. Abilities are `Label1(1..7)`, affection `Label4(1..3)`, the
// partners' dates `Command3(1..3)`.
class CampaignScreen : public Form {
public:
    static constexpr int kLastDay = 168;

protected:
    CampaignScreen(App& app, const FormDesign& design, std::vector<Binding> bindings,
                   const CalendarRules& calendar);

    // "4月1週目/残り168日".
    std::string CalendarLine() const;
    void ShowCalendarLine();

    // Monday of the first week of month 4.
    void StartCalendar();
    // One weekend day passes: Sunday after the first weekend click, Monday
    // (and a new week) after the second.
    void Change_Week();
    // Refreshes the calendar, turns the month, ends the chapter on its last
    // day (the click that got here stops), and at weekends opens the dates
    // of the partners who like the player enough.
    void TimeProceed();

    // Tuesday to Saturday on one ability, a gain and a message each day;
    // the week's bonus and praise; then the weekend phase.
    void TrainWeek(int ability, const Praise& praise);

    // Draws the three scores (英語, 数学, 美術: nothing, half or all of the
    // ability), then shows them one by one.
    std::array<double, 3> SitExam();

    // The buttons of the weekday phase (each Monday) and of the weekend phase.
    virtual void StartWeekdayPhase() = 0;
    virtual void StartWeekend() = 0;
    // Told each time a weekend day has begun, before a Monday's new week.
    virtual void WeekendDayBegun() {}

    Int16 DayCount, HalfWeek, Month, Week;

private:
    void TurnMonth(const MonthStart& start);

    const CalendarRules& calendar_;
};

}  // namespace pomrin
