#!/usr/bin/python3
"""A pointer for the whole-program tests on mutter's headless Wayland
session, through mutter's own remote-desktop interface on the session bus
(a headless compositor has no input devices). Absolute motion is given in
the coordinates of a screen-cast stream of the monitor, made for it.

Reads one command a line from the FIFO named in its first argument and
writes exactly one line back to the FIFO named in its second, once the
command has been carried out:

  move X Y       ->  "ok": the pointer moves to point (X, Y) of the monitor
  press B        ->  "ok": button B goes down (1 left, 2 middle, 3 right)
  release B      ->  "ok": button B goes up
  anything else  ->  "error ..."

It prints "ready" on standard output once the session runs, and ends the
session when its command FIFO closes.
"""
import sys

from gi.repository import Gio, GLib

REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
# The buttons as the kernel numbers them: BTN_LEFT, BTN_MIDDLE, BTN_RIGHT.
BUTTONS = {"1": 0x110, "2": 0x112, "3": 0x111}

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


# mutter answers from its main loop, which a busy machine may keep a while.
def call(service, path, interface, method, args=None, reply=None):
    return bus.call_sync(service, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 30000, None)


def start():
    """Starts a remote-desktop session with a screen cast of the monitor;
    returns the session and the stream."""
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
    # The stream takes pointer motion once PipeWire carries it.
    GLib.timeout_add_seconds(60, loop.quit)
    loop.run()
    if not nodes:
        raise RuntimeError("the screen cast gave no PipeWire stream within 60 s")
    return session, stream


def carry_out(line, session, stream):
    words = line.split()
    if not words:
        return "error empty command"
    if words[0] == "move" and len(words) == 3:
        call(REMOTE, session, REMOTE + ".Session", "NotifyPointerMotionAbsolute",
             GLib.Variant("(sdd)", (stream, float(words[1]), float(words[2]))))
    elif words[0] in ("press", "release") and len(words) == 2 and words[1] in BUTTONS:
        call(REMOTE, session, REMOTE + ".Session", "NotifyPointerButton",
             GLib.Variant("(ib)", (BUTTONS[words[1]], words[0] == "press")))
    else:
        return "error unknown command"
    # Sent; a round trip on the bus makes sure mutter has read it.
    bus.flush_sync(None)
    return "ok"


def main():
    session, stream = start()
    print("ready", flush=True)
    with open(sys.argv[1]) as commands, open(sys.argv[2], "w") as replies:
        for line in commands:
            try:
                answer = carry_out(line, session, stream)
            except (GLib.Error, ValueError) as error:
                answer = "error " + str(error).replace("\n", " ")
            replies.write(answer + "\n")
            replies.flush()
    call(REMOTE, session, REMOTE + ".Session", "Stop")


if __name__ == "__main__":
    main()
