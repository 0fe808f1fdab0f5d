// Sanitizer settings of the test programs, built in so that every way of
// running them (ctest, by hand, under a debugger) behaves alike.
extern "C" {
const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
// Allocations that system libraries keep for the life of the process.
const char* __lsan_default_options() { return "suppressions=" POMRIN_LSAN_SUPPRESSIONS ":print_suppressions=0"; }
}
