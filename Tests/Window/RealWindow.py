#!/usr/bin/env python3
"""Plays the real game in a real window on a virtual X display, as a person would: picks a
gender, presses Play, walks the cat with the arrow keys, closes the window, and finds the save.

Usage: RealWindow.py MEADOWPAW   (run under xvfb-run with a 1280x720 screen)"""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

# Where the controls of a first launch sit in a 1280x720 window (the interface is laid out for
# 1920x1080 and scaled to fit the height).
FEMALE_BUTTON = (766, 383)
PLAY_BUTTON = (1140, 582)
# The Close button of the welcome hint that a first game opens over the paused game.
HINT_CLOSE_BUTTON = (640, 522)

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [ctypes.c_void_p]


def fail(message):
    print("real window: " + message, file=sys.stderr)
    sys.exit(1)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def grab(display, window):
    """The window's pixels as bytes, 4 per pixel."""
    image = x11.XGetImage(display, window, 0, 0, 1280, 720, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        fail("the window's picture cannot be read")
    size = image.contents.bytes_per_line * image.contents.height
    pixels = ctypes.string_at(image.contents.data, size)
    x11.XDestroyImage(image)
    return pixels


def difference(a, b):
    """The share of sampled pixels that changed clearly between two pictures."""
    changed = samples = 0
    for offset in range(0, min(len(a), len(b)) - 4, 4 * 97):
        samples += 1
        if sum(abs(a[offset + i] - b[offset + i]) for i in range(3)) > 24:
            changed += 1
    return changed / max(samples, 1)


def blank(pixels):
    """Whether the picture is still empty: the window is mapped before the game first draws."""
    lit = samples = 0
    for offset in range(0, len(pixels) - 4, 4 * 97):
        samples += 1
        if sum(pixels[offset:offset + 3]) > 48:
            lit += 1
    return lit < samples * 0.2


def settle(display, window, seconds):
    """Waits until the game has drawn a page and the page holds still, so that a click lands on
    the page that is meant and not on the one before it or on nothing."""
    deadline = time.monotonic() + seconds
    previous = grab(display, window)
    while time.monotonic() < deadline:
        time.sleep(1)
        current = grab(display, window)
        if not blank(current) and difference(previous, current) < 0.02:
            return
        previous = current


def click(window, point):
    xdotool("mousemove", "--window", window, point[0], point[1])
    time.sleep(0.2)
    xdotool("click", "1")


def main():
    game = sys.argv[1]
    data = tempfile.mkdtemp(prefix="meadowpaw-window-")
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    process = subprocess.Popen([game, "--data-dir", data], env=env)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Meadowpaw"],
                               capture_output=True, text=True, timeout=30)
        windows = found.stdout.split()
        if not windows:
            fail("no window opened")
        window = int(windows[0])
        display = x11.XOpenDisplay(None)

        # A click takes effect once the page under it has appeared: press each control until the
        # picture differs from the one before the first press (a loaded machine may be slow to show
        # the page, and the change may come between two presses). Before the first press the page
        # must be there and hold still: a window that is mapped but not yet drawn changes by itself
        # when the game first draws, which would pass for an answer to a click that was lost. A
        # sanitized build on a busy machine can take a minute and more to load a scene.
        for point in (FEMALE_BUTTON, PLAY_BUTTON):
            settle(display, window, 180)
            before = grab(display, window)
            deadline = time.monotonic() + 180
            while True:
                click(window, point)
                time.sleep(1.5)
                if difference(before, grab(display, window)) > 0.05:
                    break
                if time.monotonic() > deadline:
                    fail(f"nothing answered a click at {point}")

        # Then walk until the view moves, as it does once the cat stands in the game. A first game
        # greets the player with a hint that pauses it: when a walk moves nothing, close the hint
        # as a person would and walk again.
        deadline = time.monotonic() + 60
        while True:
            still_a = grab(display, window)
            time.sleep(1)
            still_b = grab(display, window)
            xdotool("keydown", "--window", window, "Up")
            time.sleep(2)
            moving = grab(display, window)
            xdotool("keyup", "--window", window, "Up")
            idle, walked = difference(still_a, still_b), difference(still_b, moving)
            if walked >= 0.2 and walked >= 3 * idle:
                print(f"real window: {idle:.3f} of the picture changes standing, {walked:.3f} walking")
                break
            if time.monotonic() > deadline:
                fail(f"the cat did not move the view ({idle:.3f} standing, {walked:.3f} walking)")
            click(window, HINT_CLOSE_BUTTON)
            time.sleep(1)

        # Closing the window quits the game, which saves on the way out.
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        try:
            code = process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            fail("the game did not quit when its window was closed")
        if code != 0:
            fail(f"the game quit with {code}")
        saves = [name for name in os.listdir(data) if name.startswith("SaveData") and name.endswith(".dat")]
        if not saves:
            fail("no save in " + data + ": " + ", ".join(os.listdir(data)))
        print("real window: saved " + saves[0])
    finally:
        if process.poll() is None:
            process.kill()
        shutil.rmtree(data, ignore_errors=True)


main()
