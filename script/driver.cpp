/*
 * Reads a control property as text straight from the run time's Control: flags as "true" or
 * "false", numbers through FormatInt, the list count from the item count.
 */
#include "script/driver.h"

#include "shell/numtext.h"

namespace pomrin {

std::string Driver::Read(Form&, Control& control, Prop prop) {
    switch (prop) {
        case Prop::Caption: return control.Caption;
        case Prop::Text: return control.Text;
        case Prop::Visible: return control.Visible ? "true" : "false";
        case Prop::Enabled: return control.Enabled ? "true" : "false";
        case Prop::Value: return FormatInt(control.Value);
        case Prop::ListIndex: return FormatInt(control.ListIndex);
        case Prop::ListCount: return FormatInt(static_cast<long long>(control.Items.size()));
        case Prop::Mark: return FormatInt(control.Mark);
    }
    // A property the switch does not name gives an empty string.
    return {};
}

}  // namespace pomrin
