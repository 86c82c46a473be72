#!/usr/bin/python3
"""A pointer and a camera for the whole-program tests on mutter's headless
Wayland session, through mutter's own remote-desktop and screen-cast
interfaces on the session bus (a headless compositor has no input devices
and no screen to read).

Reads one command a line from the FIFO named in its first argument and
writes exactly one line back to the FIFO named in its second, once the
command has been carried out:

  move X Y       ->  "ok": the pointer moves to point (X, Y) of the monitor
  press B        ->  "ok": button B goes down (1 left, 2 middle, 3 right)
  release B      ->  "ok": button B goes up
  shot PATH      ->  "ok": a PNG of the monitor is written to PATH
  anything else  ->  "error ..."

It prints "ready" on standard output once the session runs, and ends the
session when its command FIFO closes.
"""
import subprocess
import sys

from gi.repository import Gio, GLib

REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
# The buttons as the kernel numbers them: BTN_LEFT, BTN_MIDDLE, BTN_RIGHT.
BUTTONS = {"1": 0x110, "2": 0x112, "3": 0x111}

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(service, path, interface, method, args=None, reply=None):
    return bus.call_sync(service, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


def start():
    """Starts a remote-desktop session with a screen cast of the monitor;
    returns the session, the stream and the stream's PipeWire node."""
    session = call(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE, "CreateSession",
                   reply="(o)").unpack()[0]
    session_id = call(REMOTE, session, "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", (REMOTE + ".Session", "SessionId")),
                      "(v)").unpack()[0]
    cast = call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession",
                GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                "(o)").unpack()[0]
    # The empty connector names the primary monitor.
    stream = call(CAST, cast, CAST + ".Session", "RecordMonitor",
                  GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 1)})), "(o)").unpack()[0]
    nodes = []
    loop = GLib.MainLoop()

    def added(_conn, _sender, _path, _interface, _name, params):
        nodes.append(params.unpack()[0])
        loop.quit()

    bus.signal_subscribe(None, CAST + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, added)
    call(REMOTE, session, REMOTE + ".Session", "Start")
    GLib.timeout_add_seconds(10, loop.quit)
    loop.run()
    if not nodes:
        raise RuntimeError("the screen cast gave no PipeWire stream")
    return session, stream, nodes[0]


def carry_out(line, session, stream, node):
    words = line.split()
    if not words:
        return "error empty command"
    if words[0] == "move" and len(words) == 3:
        call(REMOTE, session, REMOTE + ".Session", "NotifyPointerMotionAbsolute",
             GLib.Variant("(sdd)", (stream, float(words[1]), float(words[2]))))
    elif words[0] in ("press", "release") and len(words) == 2 and words[1] in BUTTONS:
        call(REMOTE, session, REMOTE + ".Session", "NotifyPointerButton",
             GLib.Variant("(ib)", (BUTTONS[words[1]], words[0] == "press")))
    elif words[0] == "shot" and len(words) == 2:
        # A consumer that joins the stream while mutter is busy can wait for
        # a frame that never comes (seen on a machine running other suites
        # beside this one); a fresh one gets the frame a joining consumer is
        # sent.
        for attempt in range(3):
            try:
                result = subprocess.run(
                    ["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % node, "num-buffers=1",
                     "!", "videoconvert", "!", "pngenc", "!", "filesink", "location=" + words[1]],
                    capture_output=True, timeout=10)
                break
            except subprocess.TimeoutExpired:
                if attempt == 2:
                    raise
        if result.returncode != 0:
            return "error screenshot: " + result.stderr.decode(errors="replace").strip()
    else:
        return "error unknown command"
    # Sent; a round trip on the bus makes sure mutter has read it.
    bus.flush_sync(None)
    return "ok"


def main():
    session, stream, node = start()
    print("ready", flush=True)
    with open(sys.argv[1]) as commands, open(sys.argv[2], "w") as replies:
        for line in commands:
            try:
                answer = carry_out(line, session, stream, node)
            except (GLib.Error, ValueError, subprocess.TimeoutExpired) as error:
                answer = "error " + str(error).replace("\n", " ")
            replies.write(answer + "\n")
            replies.flush()
    call(REMOTE, session, REMOTE + ".Session", "Stop")


if __name__ == "__main__":
    main()
