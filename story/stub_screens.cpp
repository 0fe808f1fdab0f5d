/*
 * Gives Form5, Form6 and the three novel pages designs that hold only a name and a caption, and
 * builds each directly on Form. Their Click handlers ignore their arguments, and for Form20 to
 * Form22 the Load bodies write no text.
 */
#include "story/date_screens.h"
#include "story/novel_pages.h"

namespace pomrin {
namespace {
const FormDesign kForm5{.name = "Form5", .caption = "ポムリン デート1"};
const FormDesign kForm6{.name = "Form6", .caption = "ポムリン -デート2"};
const FormDesign kForm20{.name = "Form20", .caption = "懸賞に当たった賞品ーライトノベル"};
const FormDesign kForm21{.name = "Form21", .caption = "懸賞に当たった賞品ーライトノベル"};
const FormDesign kForm22{.name = "Form22", .caption = "懸賞に当たった賞品ーライトノベル"};
}  // namespace
Form5::Form5(App& app) : Form(app, kForm5) {}
void Form5::Click(std::string_view, int) {}
Form6::Form6(App& app) : Form(app, kForm6) {}
void Form6::Click(std::string_view, int) {}
Form20::Form20(App& app) : Form(app, kForm20) {}
void Form20::Load() {}
void Form20::Click(std::string_view, int) {}
Form21::Form21(App& app) : Form(app, kForm21) {}
void Form21::Load() {}
void Form21::Click(std::string_view, int) {}
Form22::Form22(App& app) : Form(app, kForm22) {}
void Form22::Load() {}
void Form22::Click(std::string_view, int) {}
}  // namespace pomrin
