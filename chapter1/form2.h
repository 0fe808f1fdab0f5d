#pragma once
#include <string>

#include "campaign/campaign.h"

namespace pomrin {

// The first-year chapter: 24 weeks of weekday training, weekend activities,
// month events and dates on one screen.
class Form2 : public CampaignScreen {
public:
    static constexpr const char* kName = "Form2";
    explicit Form2(App& app);

protected:
    void Initialize() override;

private:
    static std::vector<Binding> Handlers();

    // The two phases of the week (form2.cpp).
    void StartWeekdayPhase() override;
    void StartWeekend() override;

    // The week's actions.
    void Train(int ability);          // Command1(1..7), form2.cpp
    void WeekendActivity(int which);  // Command2(1..7), form2_weekend.cpp
    void EventOrDate(int which);      // Command3(0..7), form2_events.cpp
    void Date(int partner);

    void Speak(const char* who, const char* says);

    Int16 Money;
};

const FormDesign& Form2Design();

}  // namespace pomrin
