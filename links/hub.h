#pragma once
#include "shell/app.h"
#include "shell/int16.h"

namespace pomrin {

// What a minigame reports to the chapter's screen that opened it: the
// points it paid, the items it gave, and the way back.
class Hub {
public:
    // The point count gains the points, its fraction dropped first.
    virtual void PointsWon(Int16 points) = 0;
    // "茂古の券", won in the roulette quest.
    virtual void TicketWon() = 0;
    // The bowl, won in the ball battle.
    virtual void BowlWon() = 0;
    // The minigame is over: the chapter's screen shows again.
    virtual void Return() = 0;

protected:
    ~Hub() = default;
};

// The game's hub, the screen the run time knows by that role.
inline Hub& HubOf(App& app) { return dynamic_cast<Hub&>(app.Screen(app.HubName())); }

}  // namespace pomrin
