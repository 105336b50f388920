// The crash harness's victim: saves progress write-through, one write after another, until killed.
// Usage: zc_crash_writer FOLDER FROM. The store must hold the first FROM writes; each later write n is
// acknowledged on standard output (n as 8 raw bytes) once its save has returned.
#include "engine/platform/FilePrefs.h"
#include "tests/reliability/ProgressScript.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zc_crash_writer FOLDER FROM\n");
        return 2;
    }
    int64_t from = std::atoll(argv[2]);
    zc::FilePrefs prefs({.folder = argv[1], .writeThrough = true});
    if (prefs.Values() != zc::ProgressScript::After(from)) {
        std::fprintf(stderr, "zc_crash_writer: the store does not hold the first %lld writes\n",
                     (long long)from);
        return 3;
    }
    for (int64_t n = from + 1;; ++n) {
        auto [key, value] = zc::ProgressScript::Write(n);
        prefs.Put(key, value);
        if (prefs.Dirty()) return 4; // the save failed
        if (write(STDOUT_FILENO, &n, sizeof n) != sizeof n) return 5;
    }
}
