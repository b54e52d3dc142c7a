#!/usr/bin/env python3
"""Writes the seed corpus of the wave fuzz target: short wave files in every coding and
channel count sox writes, and hand-made headers with extreme values.

Usage: make_corpus.py [folder]   (default: corpus/ beside this script; needs sox)
The folder is emptied first, so the corpus is exactly what this script makes.
"""
import os
import struct
import subprocess
import sys
import tempfile

# sox's WAV codings: (name, sox arguments)
CODINGS = [
    ("u8", ["-e", "unsigned-integer", "-b", "8"]),
    ("s16", ["-e", "signed-integer", "-b", "16"]),
    ("s24", ["-e", "signed-integer", "-b", "24"]),
    ("s32", ["-e", "signed-integer", "-b", "32"]),
    ("f32", ["-e", "floating-point", "-b", "32"]),
    ("f64", ["-e", "floating-point", "-b", "64"]),
    ("alaw", ["-e", "a-law"]),
    ("mulaw", ["-e", "mu-law"]),
    ("ima", ["-e", "ima-adpcm"]),
    ("ms", ["-e", "ms-adpcm"]),
    ("gsm", ["-e", "gsm-full-rate"]),
]


def sox_files(work):
    files = {}
    for name, args in CODINGS:
        for channels in (1, 2, 3, 6, 8):
            for rate in (8000, 44100):
                if name == "gsm" and channels != 1:
                    continue  # sox writes GSM in mono only
                seconds = "0.006" if rate == 44100 else "0.03"
                out = os.path.join(work, "out.wav")
                command = ["sox", "-D", "-n", "-r", str(rate), "-c", str(channels)] + args + \
                          [out, "synth", seconds, "sine", "300-3000", "vol", "0.8"]
                subprocess.run(command, check=True)
                with open(out, "rb") as f:
                    files[f"sox-{name}-{channels}ch-{rate}"] = f.read()
    return files


def chunk(tag, body, size=None):
    data = tag + struct.pack("<I", len(body) if size is None else size) + body
    return data + (b"\0" if len(body) % 2 else b"")


def fmt(tag, channels, rate, bits, block, extra=None, byte_rate=None):
    body = struct.pack("<HHIIHH", tag, channels, rate & 0xFFFFFFFF,
                       (rate * block if byte_rate is None else byte_rate) & 0xFFFFFFFF, block & 0xFFFF, bits)
    if extra is not None:
        body += struct.pack("<H", len(extra)) + extra
    return chunk(b"fmt ", body)


def riff(*chunks, size=None):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body) if size is None else size) + body


def ramp(count, step=997):
    return b"".join(struct.pack("<h", ((i * step) % 65536) - 32768) for i in range(count))


def ms_extra(samples_per_block, coefficients):
    return struct.pack("<HH", samples_per_block, len(coefficients)) + \
        b"".join(struct.pack("<hh", a, b) for a, b in coefficients)


MS_COEFFICIENTS = [(256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232)]


def extreme_files():
    files = {}
    pcm = ramp(1024)
    for rate in (1, 2, 10, 100, 4000, 96000, 192000, 768000, 768001, 0, 0xFFFFFFFF):
        files[f"rate-{rate}"] = riff(fmt(1, 1, rate, 16, 2), chunk(b"data", pcm))
    for channels in (0, 9, 65535):
        files[f"channels-{channels}"] = riff(fmt(1, channels, 8000, 16, 2 * channels), chunk(b"data", pcm))
    files["channels-8-rate-1"] = riff(fmt(1, 8, 1, 8, 8), chunk(b"data", pcm))
    files["bits-0"] = riff(fmt(1, 1, 8000, 0, 0), chunk(b"data", pcm))
    files["bits-12"] = riff(fmt(1, 1, 8000, 12, 2), chunk(b"data", pcm))
    files["data-past-end"] = riff(fmt(1, 1, 8000, 16, 2), chunk(b"data", pcm, size=0xFFFFFFFF))
    files["data-odd-size"] = riff(fmt(1, 2, 8000, 16, 4), chunk(b"data", pcm[:1023]))
    files["riff-size-0"] = riff(fmt(1, 1, 8000, 16, 2), chunk(b"data", pcm), size=0)
    files["data-before-fmt"] = riff(chunk(b"data", pcm), fmt(1, 1, 8000, 16, 2))
    files["no-data"] = riff(fmt(1, 1, 8000, 16, 2))
    files["fmt-huge"] = riff(chunk(b"fmt ", struct.pack("<HHIIHH", 1, 1, 8000, 16000, 2, 16), size=0xFFFFFFF0))
    files["fmt-short"] = riff(chunk(b"fmt ", struct.pack("<HHI", 1, 1, 8000)), chunk(b"data", pcm))
    files["chunks-many"] = riff(*[chunk(b"junk", b"x" * (i % 3)) for i in range(200)],
                                fmt(1, 1, 8000, 16, 2), chunk(b"data", pcm[:64]))
    # The extensible form: a sub-format GUID whose first two bytes are the coding.
    guid_tail = bytes.fromhex("000000001000800000aa00389b71")
    for coding, bits in ((1, 24), (3, 32), (2, 4), (0x55, 16)):
        extra = struct.pack("<HI", bits, 3) + struct.pack("<H", coding) + guid_tail
        files[f"extensible-{coding}"] = riff(fmt(0xFFFE, 2, 48000, bits, 2 * bits // 8 or 1, extra),
                                             chunk(b"data", pcm))
    files["extensible-short"] = riff(fmt(0xFFFE, 2, 48000, 16, 4, b"\x10\x00"), chunk(b"data", pcm))
    # IMA ADPCM block sizes: none, one header only, odd, the largest.
    for block in (0, 4, 5, 36, 65535, 65532):
        files[f"ima-block-{block}"] = riff(fmt(0x11, 1, 8000, 4, block, struct.pack("<H", 1017)),
                                           chunk(b"data", bytes(range(256)) * 4))
    files["ima-index-high"] = riff(fmt(0x11, 1, 8000, 4, 36, struct.pack("<H", 65)),
                                   chunk(b"data", b"\xff\x7f\xff\x00" + b"\x77" * 32))
    # Microsoft ADPCM: blocks and coefficient tables out of their usual range, and
    # nibbles that grow the step at every sample from the largest starting step.
    for block, samples in ((0, 2), (7, 2), (14, 65535), (65535, 65535), (256, 1), (512, 1012)):
        files[f"ms-block-{block}-{samples}"] = riff(fmt(2, 1, 8000, 4, block, ms_extra(samples, MS_COEFFICIENTS)),
                                                    chunk(b"data", bytes(range(256)) * 4))
    growing = bytes([0]) + struct.pack("<hhh", 32767, 32767, -32768) + b"\x77" * 70
    files["ms-step-growth"] = riff(fmt(2, 1, 8000, 4, len(growing), ms_extra(2 + 2 * 70, MS_COEFFICIENTS)),
                                   chunk(b"data", growing))
    extreme = [(-32768, -32768), (32767, 32767), (-32768, 32767)]
    files["ms-coefficients-extreme"] = riff(fmt(2, 1, 8000, 4, 64, ms_extra(116, extreme)),
                                            chunk(b"data", (bytes([1]) + struct.pack("<hhh", 16, -32768, -32768) +
                                                            b"\x88\x08" * 28 + b"\x80") * 4))
    files["ms-set-missing"] = riff(fmt(2, 1, 8000, 4, 64, ms_extra(116, MS_COEFFICIENTS[:2])),
                                   chunk(b"data", bytes([5]) + bytes(63)))
    files["ms-no-coefficients"] = riff(fmt(2, 1, 8000, 4, 64, ms_extra(116, [])), chunk(b"data", bytes(64)))
    files["float-nan-inf"] = riff(fmt(3, 1, 8000, 32, 4), chunk(b"data", struct.pack(
        "<8f", float("nan"), float("inf"), float("-inf"), 1e30, -1e30, 1.0, -1.0, 0.5)))
    files["not-wave"] = b"RIFF\x04\0\0\0AVI "
    files["empty"] = b""
    return files


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    with tempfile.TemporaryDirectory() as work:
        files = sox_files(work)
    files.update(extreme_files())
    for name, data in sorted(files.items()):
        with open(os.path.join(folder, name + ".wav"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
