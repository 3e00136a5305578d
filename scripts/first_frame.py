#!/usr/bin/env python3
"""Starts a program on the X display and prints the milliseconds until a pixel of the screen,
black before (Xvfb -br), shows its window's first painted frame; then ends the program.
Usage: first_frame.py X Y PROGRAM [ARG...]"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

x, y, command = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XGetPixel.restype = ctypes.c_ulong
xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2

display = xlib.XOpenDisplay(os.environ["DISPLAY"].encode())
root = xlib.XDefaultRootWindow(display)

def pixel():
    image = xlib.XGetImage(display, root, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    value = xlib.XGetPixel(image, 0, 0)
    xlib.XDestroyImage(image)
    return value

if pixel() != 0:
    sys.exit("the screen is not black at %d,%d before the start" % (x, y))
start = time.monotonic()
program = subprocess.Popen(command, stderr=subprocess.DEVNULL)
while pixel() == 0:
    if time.monotonic() - start > 20 or program.poll() is not None:
        program.kill()
        sys.exit("no frame appeared")
    time.sleep(0.0005)
print("%.1f" % ((time.monotonic() - start) * 1000))
program.terminate()
program.wait()
