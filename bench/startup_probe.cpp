// Starts a program and reports, as "map_ms rss_kib cpu_ms private_kib", the time from exec to
// the mapping of its first top-level window, its resident memory 0.8 s after that, the CPU time
// it used in its first 1.5 s, and its private memory at the same moment as the resident one.
// Needs an X server (Xvfb) with no other client mapping.
#include <X11/Xlib.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void sleepUntil(double ms) {
    const double left = ms - nowMs();
    if (left > 0) {
        struct timespec t = {(time_t)(left / 1e3),
                             (long)((left - (time_t)(left / 1e3) * 1e3) * 1e6)};
        nanosleep(&t, NULL);
    }
}

// The figure in kiB on the line of /proc/<pid>/<file> that starts with key, or -1.
static long procKib(pid_t pid, const char* file, const char* key) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, file);
    FILE* f = fopen(path, "r");
    long kib = -1;
    const size_t keyLength = strlen(key);
    while (f && fgets(line, sizeof line, f))
        if (strncmp(line, key, keyLength) == 0)
            kib = strtol(line + keyLength, NULL, 10);
    if (f)
        fclose(f);
    return kib;
}

static long rssKib(pid_t pid) {
    return procKib(pid, "status", "VmRSS:");
}

// Private memory is the "Anonymous:" line of smaps_rollup: the resident pages no file backs, the
// heap, the stacks and the libraries' data once written to (here the same as Private_Dirty).
// Private_Clean is left out: it counts the pages of files only this process happens to map,
// font files above all, which any other program using them would share.
static long privateKib(pid_t pid) {
    return procKib(pid, "smaps_rollup", "Anonymous:");
}

// The CPU time of the whole process in clock ticks (10 ms here): threads that ended count.
static double cpuTicksMs(pid_t pid) {
    char path[64], buf[4096];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    // Fields 14 and 15 (utime, stime) follow the command name, which may hold blanks.
    const char* p = strrchr(buf, ')');
    unsigned long utime = 0, stime = 0;
    if (!p ||
        sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return (utime + stime) * 1e3 / sysconf(_SC_CLK_TCK);
}

// The CPU time to the nanosecond, summed over the threads still running: the ticks above are
// too coarse for start-ups of 60 to 100 ms.
static double cpuMs(pid_t pid) {
    char path[96];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks)
        return cpuTicksMs(pid);
    double ns = 0;
    for (struct dirent* task; (task = readdir(tasks));) {
        if (task->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "/proc/%d/task/%.20s/schedstat", (int)pid, task->d_name);
        FILE* f = fopen(path, "r");
        unsigned long long running = 0;
        if (f && fscanf(f, "%llu", &running) == 1)
            ns += (double)running;
        if (f)
            fclose(f);
    }
    closedir(tasks);
    return ns / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        perror("exec");
        _exit(127);
    }
    double mapped = -1;
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0 && nowMs() - start < 30000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = nowMs();
                break;
            }
        }
        if (mapped < 0)
            poll(&fd, 1, 100);
    }
    int status = 0;
    if (mapped < 0 || waitpid(pid, &status, WNOHANG) == pid) {
        fprintf(stderr, "%s: no window\n", argv[1]);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return 1;
    }
    double cpu = -1;
    long rss = -1, anonymous = -1;
    if (mapped + 800 < start + 1500) {
        sleepUntil(mapped + 800);
        rss = rssKib(pid);
        anonymous = privateKib(pid);
        sleepUntil(start + 1500);
        cpu = cpuMs(pid);
    } else {
        sleepUntil(start + 1500);
        cpu = cpuMs(pid);
        sleepUntil(mapped + 800);
        rss = rssKib(pid);
        anonymous = privateKib(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    printf("%.1f %ld %.1f %ld\n", mapped - start, rss, cpu, anonymous);
    return 0;
}
