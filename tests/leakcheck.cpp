// The leak checker's settings for every test program, built in so that a test run straight from ctest or
// from the test binary checks the same way as the test command.
//
// The leak checker misreads the thread-local blocks of libraries that Qt loads at run time (image format
// and print plugins and what they pull in, such as libjpeg, libcups and GnuTLS) on this C library, and
// crashes at exit in a way that depends on memory layout. It is told not to read thread-local storage;
// the few blocks that only thread-local storage holds then look unreferenced, and the libraries' own are
// listed here. The program's own allocations are checked as before.

extern "C" {

const char *__lsan_default_options()
{
    return "use_tls=0";
}

const char *__lsan_default_suppressions()
{
    // The thread-local blocks themselves: by name where the loader's symbols are installed, by the
    // loader's module where they are not (a fresh machine has no libc6-dbg).
    return "leak:__tls_get_addr\n"
           "leak:ld-linux\n"
           "leak:_cupsGlobals\n" // libcups' per-thread state
           "leak:g_malloc0\n"    // GLib's per-thread slice caches
           // The C library's newlocale keeps the search path it builds while LOCPATH is set, as it is for
           // the tests run in a compiled locale; libp11-kit calls it as the print plugin loads.
           "leak:__argz_add_sep\n";
}
}
