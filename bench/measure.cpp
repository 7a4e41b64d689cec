// Runs one program and prints what it cost as a whole process:
//   wall_us cpu_us peak_rss_kib private_kib exit_status rss_kib shared_clean_kib private_clean_kib
//   private_dirty_kib
// Wall time is taken around fork and wait; CPU time (user + system) and the peak resident set
// come from the kernel's accounting of the child. This wrapper stays tiny, because a child's
// peak resident set starts from the size of the process it was forked from.
//
// The peak resident set counts every page the process maps, the pages of files that every
// other program shares too (the Qt libraries, the C library). What the program itself holds is
// its private memory: the pages no other process maps, clean (read from a file) and dirty
// (written: the heap, the stacks, the relocated data). The kernel tells it for a running
// process only, so the child, told by KARVEL_MEASURE_STOP, stops itself once its first frame is
// painted (bench/firstpaint.cpp); this wrapper then reads /proc/PID/smaps_rollup and lets it go
// on. The time it stands stopped is left out of the wall time. The last four figures are from
// that moment: the resident set and its shared clean, private clean and private dirty parts;
// private_kib is the sum of the last two.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t child = 0;

void KillChild(int) {
    kill(child, SIGKILL);
}

long long Micros(const timespec &t) {
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

long long Micros(const timeval &t) {
    return t.tv_sec * 1000000LL + t.tv_usec;
}

struct Memory {
    long rss = 0;
    long sharedClean = 0;
    long privateClean = 0;
    long privateDirty = 0;
};

// The process's memory as /proc/PID/smaps_rollup sums it over all its mappings, in KiB.
bool ReadMemory(pid_t pid, Memory &memory) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/smaps_rollup", int(pid));
    std::FILE *file = std::fopen(path, "r");
    if (!file)
        return false;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        long kib = 0;
        if (std::sscanf(line, "Rss: %ld kB", &kib) == 1)
            memory.rss = kib;
        else if (std::sscanf(line, "Shared_Clean: %ld kB", &kib) == 1)
            memory.sharedClean = kib;
        else if (std::sscanf(line, "Private_Clean: %ld kB", &kib) == 1)
            memory.privateClean = kib;
        else if (std::sscanf(line, "Private_Dirty: %ld kB", &kib) == 1)
            memory.privateDirty = kib;
    }
    std::fclose(file);
    return memory.rss > 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fputs("usage: karvel_measure PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("karvel_measure: fork");
        return 2;
    }
    if (pid == 0) {
        setenv("KARVEL_MEASURE_STOP", "1", 1);
        execvp(argv[1], argv + 1);
        std::perror("karvel_measure: exec");
        _exit(127);
    }
    // A start-up that hangs must not hang the whole series.
    child = pid;
    std::signal(SIGALRM, KillChild);
    alarm(60);

    int status = 0;
    rusage usage{};
    Memory memory;
    bool measured = false;
    long long stoppedUs = 0;
    for (;;) {
        if (wait4(pid, &status, WUNTRACED, &usage) < 0) {
            if (errno == EINTR)
                continue;
            std::perror("karvel_measure: wait4");
            return 2;
        }
        if (!WIFSTOPPED(status))
            break;
        timespec stopped{};
        clock_gettime(CLOCK_MONOTONIC, &stopped);
        if (!measured)
            measured = ReadMemory(pid, memory);
        kill(pid, SIGCONT);
        timespec resumed{};
        clock_gettime(CLOCK_MONOTONIC, &resumed);
        stoppedUs += Micros(resumed) - Micros(stopped);
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (exitStatus == 0 && !measured) {
        std::fputs("karvel_measure: the program never stopped at its first frame for its memory "
                   "to be read (is bench/firstpaint.cpp linked in?)\n",
                   stderr);
        exitStatus = 125;
    }
    std::printf("%lld %lld %ld %ld %d %ld %ld %ld %ld\n", Micros(end) - Micros(start) - stoppedUs,
                Micros(usage.ru_utime) + Micros(usage.ru_stime), usage.ru_maxrss,
                memory.privateClean + memory.privateDirty, exitStatus, memory.rss,
                memory.sharedClean, memory.privateClean, memory.privateDirty);
    return 0;
}
