// Kills the crash writer with SIGKILL at random moments and checks, after each kill, that the store
// holds exactly the last acknowledged write or the one in flight. ZC_CRASH_KILLS sets the number of
// kills (default 200), ZC_CRASH_SEED another sequence of kill moments (default 1).
#include "engine/platform/FilePrefs.h"
#include "tests/reliability/ProgressScript.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zc {
namespace {

namespace fs = std::filesystem;

int64_t EnvNumber(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

// One run of the writer: started on a store holding `from` writes, killed after `delay`.
struct WriterRun {
    int64_t lastAcked = 0;
    bool exitedByItself = false;
    int status = 0;
};

WriterRun KillWriterAfter(const fs::path& folder, int64_t from, bool afterFirstAck,
                          std::chrono::microseconds delay) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string folderText = folder.string(), fromText = std::to_string(from);
    char* argv[] = {const_cast<char*>(ZC_CRASH_WRITER), folderText.data(), fromText.data(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, ZC_CRASH_WRITER, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);

    WriterRun run{.lastAcked = from};
    auto readAck = [&] {
        int64_t n = 0;
        if (read(pipeEnds[0], &n, sizeof n) != sizeof n) return false;
        EXPECT_EQ(n, run.lastAcked + 1);
        run.lastAcked = n;
        return true;
    };
    if (afterFirstAck) readAck();
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    waitpid(pid, &run.status, 0);
    run.exitedByItself = !WIFSIGNALED(run.status) || WTERMSIG(run.status) != SIGKILL;
    while (readAck()) {
    }
    close(pipeEnds[0]);
    return run;
}

TEST(CrashHarness, KilledWriterLeavesAckedOrInFlightWrite) {
    const int64_t kills = EnvNumber("ZC_CRASH_KILLS", 200);
    // A fixed default seed: every run kills at the same offsets, so a failure replays as it came.
    const auto seed = static_cast<unsigned>(EnvNumber("ZC_CRASH_SEED", 1));
    std::mt19937 random(seed);
    std::string pattern = (fs::temp_directory_path() / "zc-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;

    int64_t from = 0, inFlightSeen = 0, fromBackup = 0;
    auto start = std::chrono::steady_clock::now();
    for (int64_t round = 0; round < kills; ++round) {
        SCOPED_TRACE(testing::Message() << "kill " << round << " of seed " << seed);
        // Mostly kill in the middle of writing; now and then while the writer is still opening the store.
        bool afterFirstAck = random() % 5 != 0;
        std::chrono::microseconds delay(random() % (afterFirstAck ? 6000 : 20000));
        WriterRun run = KillWriterAfter(folder, from, afterFirstAck, delay);
        ASSERT_FALSE(run.exitedByItself) << "the writer stopped by itself with status " << run.status;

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
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("crash harness: %lld kills in %.1f s, seed %u, %lld writes in the store at the end, "
                "in-flight write kept %lld "
                "times, loaded from the backup %lld times\n",
                (long long)kills, seconds, seed, (long long)from, (long long)inFlightSeen,
                (long long)fromBackup);
    fs::remove_all(folder);
}

} // namespace
} // namespace zc
