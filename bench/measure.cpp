// Runs one program and prints what it cost as a whole process:
//   wall_us cpu_us peak_rss_kib exit_status
// Wall time is taken around fork and wait; CPU time (user + system) and the peak resident set
// come from the kernel's accounting of the child. This wrapper stays tiny, because a child's
// peak resident set starts from the size of the process it was forked from.

#include <cerrno>
#include <csignal>
#include <cstdio>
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
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("karvel_measure: wait4");
            return 2;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%lld %lld %ld %d\n", Micros(end) - Micros(start),
                Micros(usage.ru_utime) + Micros(usage.ru_stime), usage.ru_maxrss, exitStatus);
    return 0;
}
