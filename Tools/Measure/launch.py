#!/usr/bin/env python3
"""Times the real game in a window: process start to the menu's Play control on screen, then a
click on Play to the game's joystick and pause control on screen. It reads single pixels of the X
screen (libX11 through ctypes) and clicks with xdotool, so run it on a 1280x720 display:

    xvfb-run -a -s "-screen 0 1280x720x24" env SDL_VIDEODRIVER=x11 \\
        python3 Tools/Measure/launch.py DATA_DIR build/release/meadowpaw

DATA_DIR is copied first; it should hold a saved game whose gender is chosen and whose one-off
hints are shown, so that the menu comes up at once and Play leads straight to a steerable cat.
"""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
Z_PIXMAP = 2


def pixel(px, py):
    image = x11.XGetImage(display, root, px, py, 1, 1, 0xFFFFFFFF, Z_PIXMAP)
    value = x11.XGetPixel(image, 0, 0)
    return (value >> 16) & 255, (value >> 8) & 255, value & 255


def orange(colour):
    return colour[0] > 200 and 60 < colour[1] < 170 and colour[2] < 90


def white(colour):
    return min(colour) > 215


def wait_for(test, since, limit=60):
    while not test():
        if time.monotonic() - since > limit:
            sys.exit("nothing came on screen within %d s" % limit)
        time.sleep(0.005)
    return time.monotonic()


data = tempfile.mkdtemp()
shutil.copytree(sys.argv[1], data, dirs_exist_ok=True)
start = time.monotonic()
game = subprocess.Popen([sys.argv[2], "--data-dir", data], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
# The lower edge of the round Play control, below its label.
menu = wait_for(lambda: orange(pixel(1100, 640)), start)
time.sleep(2)
subprocess.run(["xdotool", "mousemove", "1140", "585", "click", "1"], check=True)
clicked = time.monotonic()
# The joystick's knob and a bar of the pause control.
steerable = wait_for(lambda: white(pixel(173, 545)) and white(pixel(1090, 64)), clicked)
print("menu %.3f s, play %.3f s" % (menu - start, steerable - clicked))
game.terminate()
game.wait()
shutil.rmtree(data)
