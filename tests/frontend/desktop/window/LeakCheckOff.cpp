// Under the address sanitizer the leak check is off for the window tests' process, as it is for
// the game they start: Mesa's driver and D-Bus keep allocations to the end of the process, and
// the driver is unloaded before the check runs, so its reports cannot even be told apart.
// Address and UB checks stay on. One definition for the whole test program.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif
