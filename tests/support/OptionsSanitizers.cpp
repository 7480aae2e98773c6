// Sanitizer settings of the test programs, built in so that a test program
// run by hand behaves as under ctest. Linked only into sanitizer builds.

extern "C" {

// Leaks are checked at exit, after the class finalisers have run.
const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1"
           ":detect_stack_use_after_return=1";
}

// Leaks of the libraries below us that are not ours (the suppression file
// says which and why).
const char* __lsan_default_options()
{
    return "suppressions=" ORBALIS_SUPPRESSIONS_LSAN;
}

// Every report ends the program, except those of the suppression file.
const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1:suppressions=" ORBALIS_SUPPRESSIONS_UBSAN;
}

}
