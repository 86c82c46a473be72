#!/usr/bin/python3
"""Writes a PNG of KWin's screen to the path in its first argument, through
KWin's own screenshot interface on the session bus (org.kde.KWin.ScreenShot2,
open to any caller when KWin runs with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1).
KWin sends the raw pixels down a pipe; ImageMagick turns them into a PNG."""
import os
import shutil
import subprocess
import sys

from gi.repository import Gio, GLib

# QImage formats KWin sends: ARGB32 and its premultiplied form, held as
# blue, green, red, alpha bytes on a little-endian machine.
BGRA_FORMATS = (5, 6)


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    handle = fds.append(write_end)
    os.close(write_end)
    result, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
        "CaptureActiveScreen",
        GLib.Variant("(a{sv}h)", ({"include-cursor": GLib.Variant("b", False)}, handle)),
        GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 10000, fds, None)
    fds = None
    info = result.unpack()[0]
    with os.fdopen(read_end, "rb") as pipe:
        pixels = pipe.read()
    width, height, stride = info["width"], info["height"], info["stride"]
    if info.get("format") not in BGRA_FORMATS:
        sys.exit("screenshot: unknown pixel format %r" % info.get("format"))
    rows = b"".join(pixels[y * stride:y * stride + width * 4] for y in range(height))
    # ImageMagick 7 is `magick`, its `convert` a deprecated alias; 6 has only `convert`.
    tool = "magick" if shutil.which("magick") else "convert"
    subprocess.run([tool, "-size", "%dx%d" % (width, height), "-depth", "8", "bgra:-",
                    "png:" + sys.argv[1]], input=rows, check=True)


if __name__ == "__main__":
    main()
