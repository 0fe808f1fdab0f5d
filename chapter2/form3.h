#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "shell/campaign.h"
#include "story/story_screen.h"

namespace pomrin {

// The second-year chapter: the hub of the game. A calendar of 168 days,
// weekday training, weekend activities and the month's events, which open
// the minigames and the story screens.
class Form3 : public CampaignScreen {
public:
    static constexpr const char* kName = "Form3";
    explicit Form3(App& app);

protected:
    void Initialize() override;
    void Load() override;

private:
    static std::vector<Binding> Handlers();
    // The clicks: a training button, a weekend button, an event button.
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Command3_Click(int index);

    // Set-up and the phases of the week (form3.cpp).
    void INI01();
    void SetWeekdayButtons(bool weekday);
    void StartWeekdayPhase() override { SetWeekdayButtons(true); }
    void StartWeekend() override { SetWeekdayButtons(false); }
    void WeekendDayBegun() override;

    // Weekend activities (form3_weekend.cpp).
    void Weekend(int index);
    void Leisure(int activity);
    void WeekendDate(int index);
    void PrizeDraw();

    // Events (form3_events.cpp).
    void Event(int index);
    void Exam();
    void Date(int partner);
    void ShortDate(int partner);
    void ExploreRuins();
    void RatsumiRequest();
    void Visit();
    void AmusementPark();
    void TrainingCamp();
    void TanningSalon();

    // Fills a date screen: the named portraits shown and every other one
    // hidden, the story appended piece by piece, then the screen shown.
    void OpenDate(StoryScreen& date, int portraits, std::initializer_list<int> shown,
                  std::span<const std::string_view> story);

    Control& Ability(int i) { return C("Label1", i); }
    Control& Affection(int partner) { return C("Label4", partner); }
    Control& Points() { return C("Label3"); }

    Int16 PrizeCount, SalonVisited;
};

const FormDesign& Form3Design();

}  // namespace pomrin
