// Kills the crash writer at every step of opening the store and of its first saves, round after
// round on the store the last kill left, and checks after each kill that the store holds exactly
// the last acknowledged write or the one in flight. The writer dies by itself at a counted step, so
// every run kills at the same points. ZC_CRASH_KILLS sets the number of kills (default 240).
#include "engine/platform/FilePrefs.h"
#include "tests/reliability/KillSwitch.h"
#include "tests/reliability/ProgressScript.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the writer as a child process again and again on one folder and compares the store it
// leaves with the scripted sequence. Acknowledgements arrive as write numbers through a pipe on
// the child's standard output. After a kill, the remaining numbers are drained, the store is
// reopened, and the write count it proves to hold becomes the start of the next round. A round's
// writer is dead and reaped before the store is opened here, so the two do not touch the folder at
// once.
extern char** environ;

namespace zc {
namespace {

namespace fs = std::filesystem;

// The kill points of one sweep: the steps of opening the store and of about four saves with their
// acknowledgements, so that each point of a save is met on saves of differing lengths and on the
// stores the previous kills left behind.
constexpr int64_t KillPointsPerSweep = 80;

// One run of the writer: started on a store holding `from` writes, dead before its step `killAt`.
struct WriterRun {
    int64_t lastAcked = 0;
    bool diedAsTold = false;
    WriterStep killedBefore = WriterStep::Count;
    int status = 0;
};

WriterRun RunWriterUntil(const fs::path& folder, int64_t from, int64_t killAt) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string folderText = folder.string(), fromText = std::to_string(from),
                killText = std::to_string(killAt);
    char* argv[] = {const_cast<char*>(ZC_CRASH_WRITER), folderText.data(), fromText.data(), killText.data(),
                    nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, ZC_CRASH_WRITER, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);

    // A run says a few dozen words at most: the pipe holds them all until the writer is dead.
    WriterRun run{.lastAcked = from};
    waitpid(pid, &run.status, 0);
    const bool killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    for (int64_t word = 0; read(pipeEnds[0], &word, sizeof word) == sizeof word;) {
        if (word < 0) {
            run.killedBefore = StepOfDeathNote(word);
            continue;
        }
        EXPECT_EQ(word, run.lastAcked + 1);
        run.lastAcked = word;
    }
    close(pipeEnds[0]);
    run.diedAsTold = killed && run.killedBefore != WriterStep::Count;
    return run;
}

TEST(CrashHarness, KilledWriterLeavesAckedOrInFlightWrite) {
    const char* killsText = std::getenv("ZC_CRASH_KILLS");
    const int64_t kills = killsText && *killsText ? std::atoll(killsText) : 3 * KillPointsPerSweep;
    std::string pattern = (fs::temp_directory_path() / "zc-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;

    int64_t from = 0, inFlightSeen = 0, fromBackup = 0;
    std::set<WriterStep> killedBefore;
    for (int64_t round = 0; round < kills; ++round) {
        const int64_t killAt = 1 + round % KillPointsPerSweep;
        SCOPED_TRACE(testing::Message()
                     << "kill " << round << ", before step " << killAt << " of a writer from " << from);
        WriterRun run = RunWriterUntil(folder, from, killAt);
        ASSERT_TRUE(run.diedAsTold) << "the writer stopped otherwise, with status " << run.status;
        SCOPED_TRACE(WriterStepNames[size_t(run.killedBefore)]);
        killedBefore.insert(run.killedBefore);

        FilePrefs reopened({.folder = folder.string()});
        SaveFile::Values values = reopened.Values();
        fromBackup += reopened.LoadedFrom() == FilePrefs::Source::Backup;
        if (values == ProgressScript::After(run.lastAcked + 1)) {
            from = run.lastAcked + 1;
            ++inFlightSeen;
        } else {
            ASSERT_EQ(values, ProgressScript::After(run.lastAcked))
                << "neither the acknowledged nor the in-flight write";
            from = run.lastAcked;
        }
        for (const auto& entry : fs::directory_iterator(folder))
            ASSERT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    }
    if (kills >= KillPointsPerSweep) {
        EXPECT_EQ(killedBefore.size(), size_t(WriterStep::Count))
            << "a sweep kills before every kind of step";
    }
    std::printf("crash harness: %lld kills, %lld writes in the store at the end, in-flight write kept %lld "
                "times, loaded from the backup %lld times\n",
                (long long)kills, (long long)from, (long long)inFlightSeen, (long long)fromBackup);
    fs::remove_all(folder);
}

} // namespace
} // namespace zc
