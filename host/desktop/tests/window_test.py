#!/usr/bin/env python3
"""The desktop host under Xvfb, driven by real X events (xdotool) through scripts of steps.

Each *.steps file in the steps folder is one run of the window. Its first word-line names the
portal it runs against:
    portal dev [ARG...]  the dev portal and the dev game server, on free loopback ports; the
                      arguments go to the game server (--games plays every game of the game
                      page and Tai Xiu, each on its own listener, sharing the dev account with
                      the portal; --table TienLenDL --seed 7 plays one game on one listener; a
                      scenario file is named relative to the steps folder)
    portal offline    a loopback port nobody listens on
Then one step a line ('#' starts a comment); "include FILE" takes the steps of FILE (relative to the
steps folder) in its place. PATTERN is matched against the lines of the
scene dump (the last visible node whose line holds it; "A && B" holds both):
    wait PATTERN      until a visible node matches
    gone PATTERN      until none does
    state K=V ...     until the host's state line holds every K=V (scene, depth, frame, paused,
                      editing)
    click PATTERN     left click at the centre of the matching node, once it stands still
    click PATTERN until K=V ...
                      the same, clicked again (a few times at most) until the host's state line
                      holds every K=V (a click that lands while the screen is still settling)
    scroll PATTERN N  N wheel notches over the matching node (N < 0: down)
    key NAME          a key press (X key name: Escape, Return, BackSpace, ...)
    type TEXT         types the text
    repeat UNTIL :: IF => STEP ; STEP :: IF => STEP ...
                      a round played by the screen's own turns: until a node matches UNTIL, the
                      first branch whose IF matches a node that stands still runs its steps
                      (a step the screen moved past is tried again on the next turn); bounded
                      by ROUND_SECONDS
    idle              until nothing is left waiting: no waiting cover and no turning spinner
    dump NAME         the scene dump into NAME-dump.txt (a failed script leaves failed-dump.txt)
    shot NAME         X's capture of the window and the renderer's PNG of the frame: both of the
                      window's size, neither one flat colour
    resize W H        resizes the window; waits for the frame to follow
    unfocus / focus   takes the input focus away / gives it back
    close             closes the window as a window manager does; the host exits with 0
    exits             the application ends by itself; the host exits with 0
Every wait is bounded. A script against the dev portal also fails when the portal answered one of
its requests 404 (a request no route serves). The scripts run side by side, each with its own Xvfb display and its own
dev servers, so the test's time is that of its longest script, not the sum of all. Logs and
screenshots are named after their script in the work folder. Exit status 0 when every script
passed, 1 on a failure, 77 (skipped) when Xvfb or xdotool is missing outside CI.
"""

import argparse
import concurrent.futures
import ctypes
import os
import queue
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time

WAIT_SECONDS = 30.0
POLL_SECONDS = 0.05
CLICK_TRIES = 5
CLICK_SETTLE_SECONDS = 3.0
WINDOW_TITLE = "Card portal"
TOOLS = ("Xvfb", "xdotool", "import", "identify")
SERVER_TRIES = 3
ROUND_SECONDS = 150.0
TURN_WAIT_SECONDS = 5.0
# What a screen shows while it waits: the waiting cover and the spinners.
IDLE_GONE = ("WaitingScreen", "loadingWait.png")


class PortPool:
    """Free loopback ports, none handed out twice to the scripts running side by side."""

    def __init__(self):
        self.lock = threading.Lock()
        self.given = set()

    def take(self, count):
        with self.lock:
            ports = []
            while len(ports) < count:
                port = free_ports(1)[0]
                if port not in self.given:
                    self.given.add(port)
                    ports.append(port)
            return ports


PORTS = PortPool()


class StepFailed(Exception):
    pass


def free_ports(count):
    sockets = []
    for _ in range(count):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.bind(("127.0.0.1", 0))
        sockets.append(s)
    ports = [s.getsockname()[1] for s in sockets]
    for s in sockets:
        s.close()
    return ports


def start_xvfb(work, name):
    read_end, write_end = os.pipe()
    log = open(os.path.join(work, name + "-xvfb.log"), "w")
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + WAIT_SECONDS
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        proc.kill()
        raise StepFailed("Xvfb did not start (see %s-xvfb.log)" % name)
    return proc, ":" + number.decode().strip()


def start_server(argv, ready_word, log_path):
    """Starts a dev server and waits for its ready line; (process, line), or (None, line) when it
    did not start."""
    log = open(log_path, "w")
    proc = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=log, text=True)
    log.close()
    lines = queue.Queue()
    threading.Thread(target=lambda: lines.put(proc.stdout.readline()), daemon=True).start()
    try:
        line = lines.get(timeout=WAIT_SECONDS)
    except queue.Empty:
        line = ""
    if ready_word not in line:
        proc.kill()
        proc.wait()
        return None, line
    return proc, line


def start_dev_servers(args, name, extra):
    """The dev game server on ports it picks and the dev portal on free ports (tried again on a
    port someone else took meanwhile); (servers, portal address, backup address)."""
    servers = []
    portal_extra = []
    if "--games" in extra:
        # Every game on a listener of its own, named on the ready line ("... for every game:
        # KEY=PORT ..."); the portal gives each game key its port.
        account = os.path.join(args.work, name + "-account.txt")
        game, line = start_server([args.server, "--port", "0", "--account", account] + extra,
                                  "for every game", os.path.join(args.work, name + "-devserver.log"))
        ports = [w.split("=", 1) for w in line.split(":", 2)[-1].split() if "=" in w] if game else []
        if not ports:
            stop(game)
            raise StepFailed("devserver --games did not start: %r" % line)
        servers.append(game)
        game_port = ports[0][1]
        portal_extra = ["--account", account]
        for key, port in ports:
            portal_extra += ["--game", "%s=%s" % (key, port)]
    else:
        game, line = start_server([args.server, "--port", "0"] + extra, "listening",
                                  os.path.join(args.work, name + "-devserver.log"))
        if not game:
            raise StepFailed("devserver did not start: %r" % line)
        servers.append(game)
        game_port = line.strip().rsplit(":", 1)[1]
    for _ in range(SERVER_TRIES):
        portal_port, backup_port = PORTS.take(2)
        portal, line = start_server([args.portal, "--port", str(portal_port), "--backup-port",
                                     str(backup_port), "--game-port", game_port] + portal_extra, "serving",
                                    os.path.join(args.work, name + "-devportal.log"))
        if portal:
            servers.append(portal)
            return servers, "127.0.0.1:%d" % portal_port, "127.0.0.1:%d" % backup_port
    stop(servers[0])
    raise StepFailed("devportal did not start: %r" % line)


def stop(proc):
    if proc and proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class XEvent(ctypes.Union):
    class XClientMessageEvent(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5)]

    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class Xlib:
    """What a window manager does that xdotool does not: close requests and taking the focus."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        x = self.x11
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise StepFailed("cannot open display " + display)

    def close_window(self, window):
        """WM_DELETE_WINDOW, as sent when the window's close button is pressed."""
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = self.x11.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = self.x11.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        self.x11.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.dpy)

    def drop_focus(self):
        self.x11.XSetInputFocus(self.dpy, 0, 0, 0)  # None, RevertToNone, CurrentTime
        self.x11.XFlush(self.dpy)

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


class Window:
    """The desktop host's process, its control channel and its X window."""

    def __init__(self, args, display, portal, backup, work, name):
        self.display = display
        self.work = work
        self.name = name
        self.env = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null")
        # Several windows draw at once: a few rasteriser threads each.
        self.env.setdefault("LP_NUM_THREADS", "2")
        self.stderr = open(os.path.join(work, name + ".log"), "w")
        self.proc = subprocess.Popen(
            [args.host, "--control", "--portal", portal, "--backup", backup, "--size", "1280x720",
             "--settings", os.path.join(work, name + "-settings.json")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, env=self.env, text=True,
            bufsize=1)
        self.lines = queue.Queue()
        self.output = []
        threading.Thread(target=self._read, daemon=True).start()
        self.window = None
        self.xlib = Xlib(display)
        self.notes = []
        self.wait_seconds = WAIT_SECONDS

    def note(self, line):
        self.notes.append(line)

    def _read(self):
        for line in self.proc.stdout:
            line = line.rstrip("\n")
            self.output.append(line)
            self.lines.put(line)
        self.lines.put(None)

    def ask(self, command):
        """One control command; its answer without the 'control: ' prefix."""
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise StepFailed("the host is gone (exit %s)" % self.proc.poll())
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=deadline - time.monotonic())
            except queue.Empty:
                break
            if line is None:
                raise StepFailed("the host exited (status %s) during %r" % (self.proc.wait(), command))
            if line.startswith("control: "):
                return line[len("control: "):]
        raise StepFailed("no answer to %r" % command)

    def until(self, command, accept, what):
        deadline = time.monotonic() + self.wait_seconds
        answer = ""
        while time.monotonic() < deadline:
            answer = self.ask(command)
            if accept(answer):
                return answer
            time.sleep(POLL_SECONDS)
        raise StepFailed("%s: last answer %r" % (what, answer))

    def xdo(self, *argv):
        result = subprocess.run(["xdotool"] + list(argv), env=self.env, capture_output=True, text=True,
                                timeout=WAIT_SECONDS)
        if result.returncode != 0:
            raise StepFailed("xdotool %s: %s" % (" ".join(argv), result.stderr.strip()))
        return result.stdout.strip()

    def find_window(self):
        self.until("state", lambda a: a.startswith("state "), "the host did not start")
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--name", "^%s$" % WINDOW_TITLE], env=self.env,
                                   capture_output=True, text=True, timeout=WAIT_SECONDS).stdout.split()
            if found:
                self.window = found[0]
                self.xdo("windowfocus", "--sync", self.window)
                return
            time.sleep(POLL_SECONDS)
        raise StepFailed("no window titled %r" % WINDOW_TITLE)

    def state(self):
        answer = self.ask("state")
        return dict(item.split("=", 1) for item in answer.split()[1:])

    def wait_exit(self, what):
        try:
            status = self.proc.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise StepFailed("%s: the host is still running" % what)
        if status != 0:
            raise StepFailed("%s: exit status %d" % (what, status))
        if "desktop: closed" not in self.output:
            raise StepFailed("%s: no clean close reported" % what)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.xlib.close()
        self.stderr.close()


def identify(path):
    """(width, height, distinct colours) of an image."""
    out = subprocess.run(["identify", "-format", "%w %h %k", path], capture_output=True, text=True,
                         timeout=WAIT_SECONDS)
    if out.returncode != 0:
        raise StepFailed("identify %s: %s" % (path, out.stderr.strip()))
    w, h, k = out.stdout.split()
    return int(w), int(h), int(k)


def run_step(win, words, line):
    op, rest = words[0], line.split(None, 1)[1] if len(words) > 1 else ""
    if op == "wait":
        win.until("find " + rest, lambda a: a.startswith("at "), "no visible " + rest)
    elif op == "gone":
        win.until("find " + rest, lambda a: a == "none", rest + " still shown")
    elif op == "repeat":
        parts = [p.strip() for p in rest.split("::")]
        until, branches = parts[0], []
        for part in parts[1:]:
            cond, _, steps = part.partition("=>")
            branches.append((cond.strip(), [t.strip() for t in steps.split(";") if t.strip()]))
        deadline = time.monotonic() + ROUND_SECONDS
        while time.monotonic() < deadline:
            if win.ask("find " + until).startswith("at "):
                return
            for cond, steps in branches:
                answer = win.ask("find " + cond)
                if answer.startswith("at ") and answer.endswith("moving=0"):
                    # A turn's steps wait briefly: the screen may have moved on.
                    win.wait_seconds = TURN_WAIT_SECONDS
                    try:
                        for step in steps:
                            run_step(win, step.split(), step)
                    except StepFailed as e:
                        win.note("  retried: %s (%s)" % (cond, e))
                    finally:
                        win.wait_seconds = WAIT_SECONDS
                    break
            time.sleep(POLL_SECONDS)
        raise StepFailed("the round never reached " + until)
    elif op == "idle":
        for pattern in IDLE_GONE:
            win.until("find " + pattern, lambda a: a == "none", "still waiting: " + pattern)
    elif op == "dump":
        path = os.path.join(win.work, "%s-%s-dump.txt" % (win.name, rest))
        win.ask("dump " + path)
    elif op == "state":
        wanted = dict(w.split("=", 1) for w in words[1:])
        win.until("state", lambda a: all(("%s=%s" % kv) in a.split() for kv in wanted.items()),
                  "state never held " + rest)
    elif op == "click":
        pattern, _, wanted = rest.partition(" until ")
        wanted = dict(w.split("=", 1) for w in wanted.split())
        for _ in range(CLICK_TRIES):
            # A person clicks what stands still.
            answer = win.until("find " + pattern, lambda a: a.startswith("at ") and a.endswith("moving=0"),
                               "nothing still to click: " + pattern)
            _, x, y, _ = answer.split()
            win.xdo("mousemove", "--window", win.window, x, y, "click", "1")
            if not wanted:
                return
            deadline = time.monotonic() + CLICK_SETTLE_SECONDS
            while time.monotonic() < deadline:
                held = win.ask("state").split()
                if all(("%s=%s" % kv) in held for kv in wanted.items()):
                    return
                time.sleep(POLL_SECONDS)
        raise StepFailed("%d clicks on %s and the state never held %s" % (CLICK_TRIES, pattern, wanted))
    elif op == "scroll":
        pattern, notches = rest.rsplit(None, 1)
        answer = win.until("find " + pattern, lambda a: a.startswith("at "), "nothing to scroll: " + pattern)
        _, x, y, _ = answer.split()
        button = "4" if int(notches) > 0 else "5"
        win.xdo("mousemove", "--window", win.window, x, y, "click", "--repeat", str(abs(int(notches))), button)
    elif op == "key":
        win.xdo("key", "--clearmodifiers", rest)
    elif op == "type":
        win.xdo("type", "--delay", "20", rest)
    elif op == "shot":
        frame = win.state()["frame"]
        width, height = (int(v) for v in frame.split("x"))
        rendered = os.path.join(win.work, "%s-%s-frame.png" % (win.name, rest))
        captured = os.path.join(win.work, "%s-%s-window.png" % (win.name, rest))
        if win.ask("shot " + rendered) != "shot " + rendered:
            raise StepFailed("the renderer saved no frame")
        subprocess.run(["import", "-display", win.display, "-window", win.window, captured], check=True,
                       timeout=WAIT_SECONDS)
        for path in (rendered, captured):
            w, h, colours = identify(path)
            if (w, h) != (width, height):
                raise StepFailed("%s is %dx%d, the window %dx%d" % (path, w, h, width, height))
            if colours < 2:
                raise StepFailed("%s is one flat colour" % path)
    elif op == "resize":
        win.xdo("windowsize", win.window, words[1], words[2])
        run_step(win, ["state", "frame=%sx%s" % (words[1], words[2])], "state frame=%sx%s" % (words[1], words[2]))
    elif op == "unfocus":
        win.xlib.drop_focus()
    elif op == "focus":
        win.xdo("windowfocus", "--sync", win.window)
    elif op == "close":
        win.xlib.close_window(int(win.window))
        win.wait_exit("close")
    elif op == "exits":
        win.wait_exit("the application's end")
    else:
        raise StepFailed("unknown step " + op)


def portal_misses(log_path):
    """The requests a screen sent that the dev portal has no route for (it answers them 404)."""
    try:
        with open(log_path, errors="replace") as f:
            return sorted({l.split("no route for", 1)[1].strip() for l in f if "no route for" in l})
    except OSError:
        return []


def read_steps(path, depth=0):
    """The step lines of a script, its includes expanded."""
    with open(path) as f:
        lines = [l.strip() for l in f if l.strip() and not l.strip().startswith("#")]
    out = []
    for line in lines:
        if line.split()[0] == "include" and depth < 4:
            out.extend(read_steps(os.path.join(os.path.dirname(path), line.split(None, 1)[1]), depth + 1))
        else:
            out.append(line)
    return out


def run_script(args, path, out):
    """One script on its own display against its own servers; its report lines go to `out`."""
    name = os.path.splitext(os.path.basename(path))[0]
    lines = read_steps(path)
    if not lines or lines[0].split()[:1] != ["portal"]:
        raise StepFailed("%s: the first line names the portal" % path)
    mode = lines[0].split()[1]
    servers = []
    win = None
    xvfb = None
    try:
        if mode == "dev":
            extra = [a if a.startswith("-") or not os.path.exists(os.path.join(args.steps, a))
                     else os.path.join(args.steps, a) for a in lines[0].split()[2:]]
            servers, portal, backup = start_dev_servers(args, name, extra)
        elif mode == "offline":
            portal, backup = ("127.0.0.1:%d" % p for p in PORTS.take(2))
        else:
            raise StepFailed("%s: unknown portal %r" % (path, mode))
        xvfb, display = start_xvfb(args.work, name)
        win = Window(args, display, portal, backup, args.work, name)
        win.find_window()
        for line in lines[1:]:
            step_started = time.monotonic()
            try:
                run_step(win, line.split(), line)
            except StepFailed:
                out.append("  at: " + line)
                if win.proc.poll() is None:
                    try:
                        win.ask("dump " + os.path.join(args.work, name + "-failed-dump.txt"))
                        win.ask("shot " + os.path.join(args.work, name + "-failed-frame.png"))
                    except StepFailed:
                        pass
                raise
            out.append("  ok (%4.1f s): %s" % (time.monotonic() - step_started, line))
        if win.proc.poll() is None:
            raise StepFailed("the script ended with the window still open")
        if mode == "dev":
            unanswered = portal_misses(os.path.join(args.work, name + "-devportal.log"))
            if unanswered:
                raise StepFailed("the dev portal answered 404 to: " + "; ".join(unanswered))
    finally:
        if win:
            out.extend(win.notes)
            win.close()
        for s in reversed(servers):
            stop(s)
        stop(xvfb)


def run_one(args, path):
    """(passed, report lines) of one script."""
    started = time.monotonic()
    out = []
    try:
        run_script(args, path, out)
        passed = True
    except StepFailed as e:
        out.append("  FAILED: %s (logs in %s)" % (e, args.work))
        passed = False
    except Exception as e:  # a fault of the runner itself fails this script only
        out.append("  FAILED: %s: %s" % (type(e).__name__, e))
        passed = False
    out.insert(0, "%s: %s in %.1f s" % (os.path.basename(path), "passed" if passed else "FAILED",
                                        time.monotonic() - started))
    return passed, out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    parser.add_argument("--portal", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--steps", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=0, help="scripts at once (0: all of them)")
    parser.add_argument("--only", default="", help="runs the scripts whose name holds this")
    args = parser.parse_args()

    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        if os.environ.get("CI"):
            print("FAIL: missing %s (tools/deps.sh installs them)" % ", ".join(missing))
            return 1
        print("SKIP: the window test needs %s (tools/deps.sh installs them)" % ", ".join(missing))
        return 77
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    scripts = sorted(os.path.join(args.steps, f) for f in os.listdir(args.steps)
                     if f.endswith(".steps") and args.only in f)
    if not scripts:
        print("no scripts in %s" % args.steps)
        return 1
    # Each script's Xlib connection lives on its own thread.
    ctypes.CDLL("libX11.so.6").XInitThreads()
    jobs = args.jobs if args.jobs > 0 else len(scripts)
    started = time.monotonic()
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # Each script's report as soon as it ends, so a cut-off run still shows what finished.
        for done in concurrent.futures.as_completed([pool.submit(run_one, args, p) for p in scripts]):
            results.append(done.result())
            print("\n".join(results[-1][1]), flush=True)
    passed = sum(1 for ok, _ in results if ok)
    failed = len(results) - passed
    print("%d passed, %d failed in %.1f s" % (passed, failed, time.monotonic() - started))
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
