#!/usr/bin/env python3
"""Reads one counter from a screenshot: the contrast of its digits against
its face, by WCAG's formula.

    counter_contrast.py PPM

PPM is the inside of the counter's bevel as a binary PPM (P6, 8 bits). The
face is the colour most pixels have; the digits' colour is the pixel that
stands furthest from it, the core of a stroke, which smoothing leaves whole.
Prints "RATIO R,G,B FACE_R,FACE_G,FACE_B", the ratio to two places.
"""
import sys
from collections import Counter


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    magic, width, height, depth = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or depth != 255:
        sys.exit(f"{path}: not an 8-bit binary PPM")
    pixels = data[pos + 1:pos + 1 + 3 * width * height]
    if len(pixels) != 3 * width * height:
        sys.exit(f"{path}: cut short")
    return [tuple(pixels[i:i + 3]) for i in range(0, len(pixels), 3)]


def luminance(rgb):
    def linear(v):
        c = v / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    pixels = read_ppm(sys.argv[1])
    face = Counter(pixels).most_common(1)[0][0]
    digits = max(pixels, key=lambda p: contrast(p, face))
    print(f"{contrast(digits, face):.2f} {','.join(map(str, digits))} {','.join(map(str, face))}")


if __name__ == "__main__":
    main()
