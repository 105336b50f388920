// The crash harness's victim: saves progress write-through, one write after another, and kills
// itself just before its Nth step (tests/reliability/KillSwitch.h).
// Usage: zc_crash_writer FOLDER FROM N. The store must hold the first FROM writes; each later write n
// is acknowledged on standard output (n as 8 raw bytes) once its save has returned, and the last
// word before the kill is the step's death note.
#include "engine/platform/FilePrefs.h"
#include "tests/reliability/KillSwitch.h"
#include "tests/reliability/ProgressScript.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zc_crash_writer FOLDER FROM N\n");
        return 2;
    }
    const int64_t from = std::atoll(argv[2]);
    zc::KillSwitch killSwitch(std::atoll(argv[3]), STDOUT_FILENO);
    // Small chunks: a save is many write steps, and a kill between two of them leaves a torn file.
    zc::FilePrefs prefs({.folder = argv[1],
                         .writeThrough = true,
                         .fileOps = std::make_shared<zc::KillingFileOps>(killSwitch),
                         .chunkSize = 64});
    if (prefs.Values() != zc::ProgressScript::After(from)) {
        std::fprintf(stderr, "zc_crash_writer: the store does not hold the first %lld writes\n",
                     (long long)from);
        return 3;
    }
    for (int64_t n = from + 1;; ++n) {
        auto [key, value] = zc::ProgressScript::Write(n);
        prefs.Put(key, value);
        if (prefs.Dirty()) return 4; // the save failed
        killSwitch.Before(zc::WriterStep::Acknowledge);
        if (write(STDOUT_FILENO, &n, sizeof n) != sizeof n) return 5;
    }
}
