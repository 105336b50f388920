#include "tests/reliability/KillSwitch.h"

#include <csignal>
#include <unistd.h>

namespace zc {

void KillSwitch::Before(WriterStep step) {
    if (++steps_ != killAt_) return;
    const int64_t note = DeathNote(step);
    (void)!write(pipe_, &note, sizeof note);
    raise(SIGKILL);
}

bool KillingFileOps::ReadAll(const std::string& path, std::string* text) {
    switch_.Before(WriterStep::ReadAll);
    return real_.ReadAll(path, text);
}

std::FILE* KillingFileOps::Open(const std::string& path) {
    switch_.Before(WriterStep::Open);
    std::FILE* file = real_.Open(path);
    if (file) std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

bool KillingFileOps::Write(std::FILE* file, std::string_view chunk) {
    switch_.Before(WriterStep::Write);
    return real_.Write(file, chunk);
}

bool KillingFileOps::Flush(std::FILE* file) {
    switch_.Before(WriterStep::Flush);
    return real_.Flush(file);
}

bool KillingFileOps::Sync(std::FILE* file) {
    switch_.Before(WriterStep::Sync);
    return real_.Sync(file);
}

bool KillingFileOps::Close(std::FILE* file) {
    switch_.Before(WriterStep::Close);
    return real_.Close(file);
}

bool KillingFileOps::Rename(const std::string& from, const std::string& to) {
    switch_.Before(WriterStep::Rename);
    return real_.Rename(from, to);
}

bool KillingFileOps::SyncFolder(const std::string& folder) {
    switch_.Before(WriterStep::SyncFolder);
    return real_.SyncFolder(folder);
}

} // namespace zc
