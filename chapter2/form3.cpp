#include "chapter2/form3.h"

namespace pomrin {

const FormDesign& Form3Design() {
    static const FormDesign design{.name = "Form3", .caption = "ポムリン学園 - 混沌と欲望の2年生", .width = 14520, .height = 7485};
    return design;
}

Form3::Form3(App& app) : Form(app, Form3Design()) {}
void Form3::Initialize() {}
void Form3::Load() {}
void Form3::Click(std::string_view, int) {}

}  // namespace pomrin
