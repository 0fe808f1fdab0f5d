#include "chapter1/form2.h"

#include <string>

#include "shell/numtext.h"

namespace pomrin {
namespace {

// What each partner's date is like, Command3(1) to Command3(3).
constexpr const char* kDateImpressions[4] = {
    nullptr,
    "まだ、彼女との距離を感じる。しかも口調がときどき男っぽい",
    "見かけとは裏腹に、虐げられた",
    "金使いの荒い人だ・・・",
};

// The month events Command3(4) to Command3(7): one line each.
constexpr const char* kEventLines[8] = {
    nullptr, nullptr, nullptr, nullptr,
    "合宿に行った。しかし、生徒は自分だけだった。",
    "逃げちゃだめだよ。",
    "プールに行った。小学生ばかりだった・・・",
    "らっこいいぞ。独りでたたずんで帰った。",
};

}  // namespace

// An event or a date takes no time: the button closes, the calendar is
// refreshed (which may open it again), then the event plays.
void Form2::EventOrDate(int which) {
    C("Command3", which).Enabled = false;
    TimeProceed();
    if (which == 0) SitExam();
    else if (which <= 3) Date(which);
    else MsgBox(kEventLines[which]);
}

// A date: 10 affection; the third partner also spends 100 of the player's
// money, which bottoms out at -32768.
void Form2::Date(int partner) {
    C("Label4", partner).Add(10);
    if (partner == 3) {
        Money -= 100;
        C("Label3").Caption = FormatInt(Money);
    }
    MsgBox("デートした。");
    MsgBox(kDateImpressions[partner]);
}

}  // namespace pomrin
