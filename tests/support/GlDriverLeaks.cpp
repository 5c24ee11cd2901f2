// Test programs that open a GL context: the system's GL driver keeps a few small allocations
// until exit and is unloaded before the leak check runs, so its stacks cannot be told apart
// or suppressed. Leak checking stays on everywhere else; ASAN_OPTIONS can still turn it on here.

extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
