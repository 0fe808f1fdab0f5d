// Every registered screen's design and handler bindings, checked as data:
// a misspelt binding, a duplicate control, a missing picture or a control
// outside its window fails here, not in a player's hands.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/screens.h"

static void LoadPictures() { Q_INIT_RESOURCE(assets); }

namespace pomrin {
namespace {

std::vector<std::string> RegisteredScreens() {
    App app;
    RegisterScreens(app);
    return app.ScreenNames();
}

std::string Where(const FormDesign& design, const ControlDesign& c) {
    return std::string(design.name) + "." + FullName(c.name, c.index);
}

const ControlDesign* Find(const FormDesign& design, const char* name, int index) {
    for (const auto& c : design.controls)
        if (std::string_view(c.name) == name && c.index == index) return &c;
    return nullptr;
}

bool PictureExists(const char* resource) { return QFile::exists(QString::fromUtf8(resource)); }

// The rectangle a control covers, in its container's twips.
struct Box {
    int left, top, right, bottom;
};

Box BoxOf(const ControlDesign& c) {
    return {std::min(c.left, c.left + c.width), std::min(c.top, c.top + c.height),
            std::max(c.left, c.left + c.width), std::max(c.top, c.top + c.height)};
}

class EveryScreen : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { LoadPictures(); }

    // The screen's design, read from a screen created in a game of its own.
    const FormDesign& Design() {
        RegisterScreens(app);
        return app.Screen(GetParam()).Design();
    }

    App app;
};

TEST_P(EveryScreen, DesignIsConsistent) {
    const FormDesign& design = Design();
    EXPECT_EQ(GetParam(), design.name);
    if (design.picture) {
        EXPECT_TRUE(PictureExists(design.picture)) << design.name << " " << design.picture;
    }
    std::set<std::pair<std::string, int>> seen;
    for (const ControlDesign& c : design.controls) {
        const std::string where = Where(design, c);
        EXPECT_TRUE(seen.emplace(c.name, c.index).second) << where << " is declared twice";
        for (const char* picture : {c.picture, c.disabledPicture}) {
            if (picture) {
                EXPECT_TRUE(PictureExists(picture)) << where << " shows a missing picture " << picture;
            }
        }

        int width = design.width, height = design.height;
        if (c.in.name) {
            const ControlDesign* frame = Find(design, c.in.name, c.in.index);
            const bool before = frame && seen.count({frame->name, frame->index}) == 1;
            EXPECT_TRUE(frame && frame->kind == Kind::Frame && before)
                << where << " is in " << FullName(c.in.name, c.in.index) << ", which is no frame declared before it";
            if (!frame) continue;
            width = frame->width;
            height = frame->height;
        }
        const Box box = BoxOf(c);
        const bool inside = box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
        EXPECT_TRUE(inside || c.overhangs) << where << " lies outside its container";
    }
}

TEST_P(EveryScreen, EveryHandlerIsBoundToAControlThatCanBeClicked) {
    const FormDesign& design = Design();
    Form& form = app.Screen(GetParam());
    for (const Binding& b : form.Bindings()) {
        EXPECT_LE(b.first, b.last) << design.name << "." << b.name;
        for (int index = b.first; index <= b.last; ++index) {
            const ControlDesign* c = Find(design, b.name, index);
            EXPECT_TRUE(c && (c->kind == Kind::CommandButton || c->kind == Kind::CheckBox))
                << design.name << " binds a handler to " << FullName(b.name, index)
                << ", which is no button or check box of its design";
        }
    }
    // No two bindings claim one control.
    for (const ControlDesign& c : design.controls) {
        int claims = 0;
        for (const Binding& b : form.Bindings())
            claims += std::string_view(b.name) == c.name && b.first <= c.index && c.index <= b.last;
        EXPECT_LE(claims, 1) << Where(design, c) << " has more than one handler";
    }
}

// Each handler runs once on its freshly shown screen in a game of its own:
// every control it names must exist, on this screen and on the ones it
// reaches.
TEST_P(EveryScreen, EveryHandlerNamesOnlyControlsThatExist) {
    const std::vector<Binding> bindings = [&] {
        App probe;
        RegisterScreens(probe);
        return probe.Screen(GetParam()).Bindings();
    }();
    for (const Binding& b : bindings) {
        for (int index = b.first; index <= b.last; ++index) {
            App game;
            RegisterScreens(game);
            Form& form = game.Screen(GetParam());
            form.Show();
            try {
                b.run(form, index);
            } catch (const StopClick&) {
            } catch (const std::logic_error& fault) {
                ADD_FAILURE() << GetParam() << "." << FullName(b.name, index) << ": " << fault.what();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryScreen, ::testing::ValuesIn(RegisteredScreens()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pomrin
