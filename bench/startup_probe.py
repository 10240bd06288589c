#!/usr/bin/python3
"""Start-up cost of the program: time to the main menu's first painted frame and the
resident set size after idling on it, with and without Qt's OpenGL integration.

Runs the program (build/src/zkt470) on one Xvfb server through the xcb platform, in a
scratch working directory, with RVX_STARTUP_PROBE=1 (the program prints the wall-clock
time of its first painted frame and the processor time spent until then, idles for a
second, prints its RSS and quits). The processor time shows the program's own cost
when other work shares the machine and stretches the wall-clock time.
"old" sets RVX_LOAD_GL=1, which lets Qt load its OpenGL integration as before; "new"
is the program as shipped. One warm-up run per variant, then the median of the runs.

Usage: /usr/bin/python3 bench/startup_probe.py [path/to/zkt470] [runs]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "src", "zkt470"))
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
DISPLAY = ":97"


def one_run(workdir, extra_env):
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_XCB_GL_INTEGRATION", "RVX_LOAD_GL", "QT_QPA_PLATFORM")}
    env.update({"DISPLAY": DISPLAY, "QT_QPA_PLATFORM": "xcb", "RVX_STARTUP_PROBE": "1",
                "RVX_QUIT_AFTER_MS": "20000"})
    env.update(extra_env)
    started = time.time()
    out = subprocess.run([PROGRAM], cwd=workdir, env=env, capture_output=True, text=True, timeout=60).stdout
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    first_ms = (int(values["first-frame-us"]) / 1e6 - started) * 1000.0
    return first_ms, float(values["first-frame-cpu-ms"]), int(values["idle-rss-kb"]) / 1024.0


def main():
    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "800x480x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    workdir = tempfile.mkdtemp(prefix="rvx_startup_")
    try:
        results = {}
        for name, extra in (("old (RVX_LOAD_GL=1)", {"RVX_LOAD_GL": "1"}), ("new", {})):
            one_run(workdir, extra)  # warm-up: data directories, settings files, caches
            runs = [one_run(workdir, extra) for _ in range(RUNS)]
            results[name] = [statistics.median(r[k] for r in runs) for k in range(3)]
        print("| Program | First painted frame | Processor time until then | Idle RSS, main menu |")
        print("|---|---|---|---|")
        for name, (ms, cpu, mb) in results.items():
            print("| %s | %.0f ms | %.0f ms | %.0f MB |" % (name, ms, cpu, mb))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
