#!/usr/bin/env python3
"""Writes the seed corpus of the bitmap fuzz target: small valid and broken bitmap files.

Usage: make_corpus.py [folder]   (default: corpus/ beside this script)
The folder is emptied first, so the corpus is exactly what this script makes.
"""
import os
import struct
import sys


def header(size, width, height, bits, compression=0, colors_used=0, image_size=0, planes=1):
    if size == 12:
        return struct.pack("<IHHHH", 12, width & 0xFFFF, height & 0xFFFF, planes, bits)
    h = struct.pack("<IiiHHIIiiII", size, width, height, planes, bits, compression,
                    image_size, 2835, 2835, colors_used, 0)
    return h + bytes(size - len(h))


def bmp(width, height, bits, pixels, compression=0, colors_used=0, table=None, masks=None,
        size=40, file_size=None, offset=None, truncate=None, magic=b"BM"):
    body = header(size, width, height, bits, compression, colors_used, len(pixels))
    if masks:
        body += b"".join(struct.pack("<I", m) for m in masks)
    for (r, g, b) in table or []:
        body += bytes((b, g, r)) if size == 12 else bytes((b, g, r, 0))
    off = 14 + len(body) if offset is None else offset
    real = 14 + len(body) + len(pixels)
    data = magic + struct.pack("<IHHI", real if file_size is None else file_size, 0, 0, off) + body + pixels
    return data if truncate is None else data[:truncate]


def ramp(n):
    return [((i * 255) // max(n - 1, 1), (i * 97) & 0xFF, 255 - (i * 255) // max(n - 1, 1)) for i in range(n)]


def rows(width, height, bits, value):
    """Pixel rows padded to 4 bytes; value(x, y) gives an index or a packed pixel."""
    out = bytearray()
    for y in range(height):
        line = bytearray()
        if bits < 8:
            per = 8 // bits
            for x0 in range(0, width, per):
                byte = 0
                for k in range(per):
                    v = value(x0 + k, y) if x0 + k < width else 0
                    byte |= (v & ((1 << bits) - 1)) << (8 - bits * (k + 1))
                line.append(byte)
        else:
            for x in range(width):
                line += (value(x, y) & ((1 << bits) - 1)).to_bytes(bits // 8, "little")
        while len(line) % 4:
            line.append(0)
        out += line
    return bytes(out)


def corpus():
    files = {}
    pattern = lambda x, y: (x * 7 + y * 3)
    for bits, n in ((1, 2), (4, 16), (8, 256)):
        files[f"valid-{bits}bit"] = bmp(13, 5, bits, rows(13, 5, bits, pattern), table=ramp(n))
        files[f"valid-{bits}bit-topdown"] = bmp(13, -5, bits, rows(13, 5, bits, pattern), table=ramp(n))
        files[f"valid-{bits}bit-core"] = bmp(13, 5, bits, rows(13, 5, bits, pattern), table=ramp(n), size=12)
    files["valid-8bit-used20"] = bmp(9, 4, 8, rows(9, 4, 8, pattern), colors_used=20, table=ramp(20))
    files["valid-4bit-used3"] = bmp(9, 4, 4, rows(9, 4, 4, pattern), colors_used=3, table=ramp(3))
    files["valid-16bit-555"] = bmp(7, 3, 16, rows(7, 3, 16, lambda x, y: x * 4681 + y * 911))
    files["valid-16bit-565"] = bmp(7, 3, 16, rows(7, 3, 16, lambda x, y: x * 4681 + y * 911), compression=3,
                                   masks=(0xF800, 0x07E0, 0x001F))
    files["valid-24bit"] = bmp(7, 3, 24, rows(7, 3, 24, lambda x, y: x * 0x2F1B07 + y * 0x050D3F))
    files["valid-24bit-core"] = bmp(7, 3, 24, rows(7, 3, 24, lambda x, y: x * 0x2F1B07), size=12)
    files["valid-24bit-used16"] = bmp(7, 3, 24, rows(7, 3, 24, lambda x, y: x * 0x2F1B07), colors_used=16,
                                      table=ramp(16))
    files["valid-32bit"] = bmp(5, -3, 32, rows(5, 3, 32, lambda x, y: 0xFF000000 | (x * 0x331177 + y)))
    files["valid-32bit-fields"] = bmp(5, 3, 32, rows(5, 3, 32, lambda x, y: x * 0x10305070 + y), compression=3,
                                      masks=(0x3FF00000, 0x000FFC00, 0x000003FF))
    files["valid-32bit-odd-masks"] = bmp(3, 2, 32, rows(3, 2, 32, lambda x, y: x * 0x01010101 + y), compression=3,
                                         masks=(0x80000001, 0, 0xFFFFFFFF))
    rle8 = bytes([3, 5, 0, 3, 7, 8, 9, 0, 0, 0, 0, 2, 1, 0, 2, 10, 0, 0, 10, 1, 0, 2, 40, 3, 4, 4, 0, 1])
    files["valid-rle8"] = bmp(6, 4, 8, rle8, compression=1, table=ramp(256))
    files["valid-rle8-topdown"] = bmp(6, -4, 8, rle8, compression=1, table=ramp(256))
    rle4 = bytes([5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 2, 0x67, 0, 0, 1, 0xF0, 0, 5, 0x89, 0xAB, 0xC0, 0, 0, 2, 1, 1,
                  3, 0x77, 0, 1])
    files["valid-rle4"] = bmp(5, 4, 4, rle4, compression=2, table=ramp(16))
    files["valid-rle8-no-end"] = bmp(6, 3, 8, bytes([6, 1, 0, 0, 0, 6, 1, 2, 3]), compression=1, table=ramp(256))
    files["valid-rle8-wide"] = bmp(1000, 1000, 8, bytes([255, 9, 0, 2, 255, 255, 200, 8, 0, 1]), compression=1,
                                   table=ramp(256))

    good = bmp(4, 4, 24, rows(4, 4, 24, lambda x, y: x * 0x400000 + y * 0x40))
    files["broken-short-53"] = good[:53]
    files["broken-short-20"] = good[:20]
    files["broken-not-bm"] = bmp(4, 4, 24, rows(4, 4, 24, pattern), magic=b"MB")
    files["broken-filesize-0"] = bmp(4, 4, 24, rows(4, 4, 24, pattern), file_size=0)
    files["broken-filesize-beyond"] = bmp(4, 4, 24, rows(4, 4, 24, pattern), file_size=len(good) + 1)
    files["broken-filesize-huge"] = bmp(4, 4, 24, rows(4, 4, 24, pattern), file_size=0xFFFFFFFF)
    files["broken-offset-huge"] = bmp(4, 4, 24, rows(4, 4, 24, pattern), offset=0x7FFFFF00, file_size=0x7FFFFF40)
    files["broken-header-108"] = bmp(4, 4, 8, rows(4, 4, 8, pattern), table=ramp(256), size=108)
    files["broken-header-124"] = bmp(4, 4, 8, rows(4, 4, 8, pattern), table=ramp(256), size=124)
    files["broken-core-under-54"] = bmp(2, 2, 1, rows(2, 2, 1, pattern), table=ramp(2), size=12)
    files["broken-table-short"] = bmp(4, 4, 8, rows(4, 4, 8, pattern), table=ramp(256), truncate=200)
    files["broken-used-257"] = bmp(4, 4, 8, rows(4, 4, 8, pattern), colors_used=257, table=ramp(257))
    files["broken-used-max"] = bmp(4, 4, 8, rows(4, 4, 8, pattern), colors_used=0xFFFFFFFF, table=ramp(2))
    files["broken-pixels-short"] = bmp(4, 4, 24, rows(4, 4, 24, pattern)[:-1])
    files["broken-width-0"] = bmp(0, 4, 24, rows(4, 4, 24, pattern))
    files["broken-width-negative"] = bmp(-4, 4, 24, rows(4, 4, 24, pattern))
    files["broken-height-0"] = bmp(4, 0, 24, rows(4, 4, 24, pattern))
    files["broken-height-min"] = bmp(4, -0x80000000, 24, rows(4, 4, 24, pattern))
    files["broken-too-large"] = bmp(65536, 65536, 8, bytes([0, 1]), compression=1, table=ramp(256))
    files["broken-bits-2"] = bmp(4, 4, 2, rows(4, 4, 2, pattern), table=ramp(4))
    files["broken-rle8-4bit"] = bmp(4, 4, 4, bytes([0, 1]), compression=1, table=ramp(16))
    files["broken-fields-24bit"] = bmp(4, 4, 24, rows(4, 4, 24, pattern), compression=3,
                                       masks=(0xFF0000, 0xFF00, 0xFF))
    files["broken-fields-no-masks"] = bmp(4, 1, 16, b"", compression=3, masks=(0xF800, 0x07E0), offset=14)
    files["broken-jpeg"] = bmp(4, 4, 24, rows(4, 4, 24, pattern), compression=4)
    files["broken-rle8-cut"] = bmp(6, 3, 8, bytes([2, 3, 0, 200, 1, 2, 0, 2]), compression=1, table=ramp(256))
    files["broken-rle4-cut"] = bmp(6, 3, 4, bytes([0, 9, 0x12]), compression=2, table=ramp(16))
    files["broken-rle-delta-off"] = bmp(6, 3, 8, bytes([0, 2, 255, 255, 5, 1, 0, 2, 1]), compression=1,
                                        table=ramp(256))
    return files


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    for name, data in sorted(corpus().items()):
        with open(os.path.join(folder, name + ".bmp"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
