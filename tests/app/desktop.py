"""A private X server, and what a user can do and see on it."""

import ctypes
import mmap
import os
import struct
import subprocess
import tempfile
import time
from pathlib import Path


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Gave up waiting for {what}")
        time.sleep(0.1)
    return result


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 17)]


class Desktop:
    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1920x1080x24", "-fbdir", self._folder.name],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self._server.stdout.readline().strip()
        return self

    def __exit__(self, *_):
        self._server.terminate()
        self._server.communicate()
        self._folder.cleanup()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": self.name},
                              capture_output=True, text=True).stdout

    def find_window(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", title).strip()

    def size_of(self, window):
        values = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def _picture(self):
        """The screen's bytes, where its pixels start in them, its height, and the bytes in a row."""
        with Path(self._folder.name, "Xvfb_screen0").open("rb") as file:
            dump = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack_from(">25I", dump)
        return dump, header[0] + 12 * header[19], header[5], header[12]

    def color_at(self, x, y):
        dump, start, _, stride = self._picture()
        blue, green, red = struct.unpack_from("3B", dump, start + y * stride + 4 * x)
        return red, green, blue

    def lit_area(self):
        """The x, y, width and height of all that is not black."""
        dump, start, height, stride = self._picture()
        lit = []
        for y in range(height):
            row = bytearray(dump[start + y * stride:start + (y + 1) * stride])
            row[3::4] = bytes(stride // 4)
            if right := (len(row.rstrip(b"\0")) + 3) // 4:
                lit.append((y, (stride - len(row.lstrip(b"\0"))) // 4, right))
        if not lit:
            return None
        rows, lefts, rights = zip(*lit)
        return min(lefts), rows[0], max(rights) - min(lefts), rows[-1] - rows[0] + 1

    def close(self, window):
        """Sends what a window manager sends for the close button."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.name.encode()))
        message = ClientMessage(type=33, window=int(window), format=32,
                                message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
        message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, ctypes.c_ulong(int(window)), 0, ctypes.c_long(0), ctypes.byref(message))
        x11.XCloseDisplay(display)
