/*
 * Both window entry points return 1, the failure status, without opening anything.
 */
#include "qt/front.h"
namespace pomrin {
int PlayInWindows(int&, char**, App&) { return 1; }
int RunScriptInWindows(int&, char**, App&, std::istream&, std::ostream&) { return 1; }
}
