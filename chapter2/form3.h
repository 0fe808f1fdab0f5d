#pragma once
#include "links/hub.h"
#include "campaign/campaign.h"

namespace pomrin {

// The second-year chapter: the hub of the game. A calendar of 168 days,
// weekday training, weekend activities and the month's events, which open
// the minigames and the story screens. The minigames report back to it.
class Form3 : public CampaignScreen, public Hub {
public:
    static constexpr const char* kName = "Form3";
    explicit Form3(App& app);

    void PointsWon(Int16 points) override;
    void TicketWon() override { C("Label11").Visible = true; }
    void BowlWon() override { C("Label14").Visible = true; }
    void Return() override { Show(); }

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

    Control& Ability(int i) { return C("Label1", i); }
    Control& Affection(int partner) { return C("Label4", partner); }
    Control& Points() { return C("Label3"); }

    Int16 PrizeCount, SalonVisited;
};

const FormDesign& Form3Design();

}  // namespace pomrin
