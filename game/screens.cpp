/*
 * Registers each screen type with the app under its kName, through a factory lambda that builds it
 * from the App. It also names Form1 as the entry screen and Form3 as the hub that HubOf looks up.
 */
#include "game/screens.h"

#include <memory>

#include "chapter1/form2.h"
#include "chapter2/form3.h"
#include "minigames/form4.h"
#include "minigames/form7.h"
#include "minigames/form9.h"
#include "minigames/mocoque2.h"
#include "title/title_screen.h"
#include "story/date_screens.h"
#include "story/novel_pages.h"

namespace pomrin {
namespace {

template <class T>
void Add(App& app) {
    app.Register(T::kName, [](App& a) { return std::make_unique<T>(a); });
}

}  // namespace

void RegisterScreens(App& app) {
    app.SetEntry(Form1::kName);
    app.SetHub(Form3::kName);
    Add<Form1>(app);
    Add<Form2>(app);
    Add<Form3>(app);
    Add<Form4>(app);
    Add<Form5>(app);
    Add<Form6>(app);
    Add<Form7>(app);
    Add<Form9>(app);
    Add<Form20>(app);
    Add<Form21>(app);
    Add<Form22>(app);
    Add<Mocoque2>(app);
}

}  // namespace pomrin
