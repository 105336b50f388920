/*
 * Counts steps and, at the chosen one, sends the death note before raising SIGKILL, since no code
 * of the process can run after it.
 */
#include "tests/reliability/KillSwitch.h"

#include <csignal>
#include <unistd.h>

namespace zc {

void KillSwitch::Before(WriterStep step) {
    // Steps count from 1, so a killAt_ of 0 never matches.
    if (++steps_ != killAt_) return;
    const int64_t note = DeathNote(step);
    (void)!write(pipe_, &note, sizeof note);
    raise(SIGKILL);
}

std::FILE* KillingFileOps::Open(const std::string& path) {
    switch_.Before(WriterStep::Open);
    std::FILE* file = real_.Open(path);
    if (file) std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

} // namespace zc
