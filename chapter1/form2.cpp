#include "chapter1/form2.h"

namespace pomrin {

const FormDesign& Form2Design() {
    static const FormDesign design{.name = "Form2", .caption = "ポムリン学園 - 麗しの1年生", .width = 14445, .height = 7980};
    return design;
}

Form2::Form2(App& app) : Form(app, Form2Design()) {}
void Form2::Initialize() {}
void Form2::Click(std::string_view, int) {}

}  // namespace pomrin
