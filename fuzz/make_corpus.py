#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/.

The seeds are small well-formed containers, so the fuzzers start from inputs that
reach the entry, group and image-description code instead of failing the header.
"""
import os
import re
import struct
import sys


def mix(entries):
    table, data = b"", b""
    for e in entries:
        table += struct.pack("<Ii", len(data), len(e))
        data += e
    return struct.pack("<h", len(entries)) + table + data


def short_image(form, w, h, px, py):
    return bytes([0, 0, form & 0xFF, w, h, px & 0xFF, py & 0xFF])


def long_image(x, y, w, h, px, py):
    return bytes([0, 0, 10]) + struct.pack("<HH", x, y) + bytes([w, h, px & 0xFF, py & 0xFF])


def table(records):
    out, at = b"\x00", 1 + 2 * len(records)
    for r in records:
        out += struct.pack("<H", at)
        at += len(r)
    return out + b"".join(records)


def key_tables():
    """The scrambler's two key tables, read from the source that defines them."""
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "save.cpp")
    text = open(src).read()
    tables = []
    for name in ("sfsTableA", "sfsTableB"):
        body = re.search(name + r"\[SFS_TABLE\] = \{(.*?)\};", text, re.S).group(1)
        tables.append([int(v, 16) for v in re.findall(r"0x[0-9A-Fa-f]+", body)])
    return tables


def scramble(data):
    a, b = key_tables()
    return bytes(v ^ (a[n % 123] if n % 2048 < 1024 else b[n % 123]) for n, v in enumerate(data))


def save_file(world, stage, gold, body_size=0, version=b"V1.0.0"):
    gvm = bytearray(3756)
    struct.pack_into("<iii", gvm, 0, world, stage, 0)
    struct.pack_into("<i", gvm, 12 + 128 + 4, 1)
    struct.pack_into("<i", gvm, 2060, gold - int(gold * 0.42))
    struct.pack_into("<i", gvm, 3640, int(gold * 0.42))
    gvm[2104 + 8:2104 + 12] = b"\x01" * 4
    body = bytes(gvm) if body_size <= 0 else b"\x00" * body_size
    gold_text = str(gold).encode().ljust(32, b"\x00")
    return version + b"HALVORAN-DEVICE-0001".ljust(32, b"\x00") + struct.pack("<i", body_size) + \
        body + gold_text


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    strip = [long_image(10 * i + 1, 2, 8, 8, 4, 4) for i in range(10)]
    group_a = mix([long_image(0x1234, 3, 40, 40, 10, 20), short_image(0, 16, 16, -8, 8)])
    directory = mix([group_a, mix(strip)])
    frame0 = bytes([1, 0xF6, 0xD8, 20, 40, 0xFC, 8, 1, 0xE2, 0xEC, 10, 10, 0xFE, 4,
                    2, 2, 0, 5, 0xF6, 0, 0, 3, 1, 0xFA, 3, 5, 0x12])
    anim0 = bytes([3, 0, 0, 0, 0, 0, 0, 0, 0])
    anim1 = bytes([2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0xFC, 0, 0x2B])
    groups = mix([mix([long_image(10 * k, 0, 8, 8, 4, 4) for k in range(3)]) for g in range(13)])
    grid = lambda w, h: struct.pack("<HH", w, h) + b"\x01" * (w * h)
    zone = lambda t, x, y, w, h, p=b"": bytes([t, x, y, w, h, len(p)]) + p
    zl = (bytes([4]) + zone(0, 0, 0, 0, 0, b"\x02") + zone(1, 0, 16, 60, 15) +
          zone(3, 0, 0, 60, 1, b"\x05") + zone(2, 10, 20, 4, 4, b"\x3e\x01"))
    g = grid(60, 45)
    seeds = {
        "fuzz_mixfile": {
            "one_entry": mix([b"\x01\x02\x03\x04"]),
            "nested": mix([b"", mix([b"ab", b"cde"]), b"\xff"]),
            "table_only": struct.pack("<hIiIi", 2, 0, 0, 0, 1),
            "overlapping": struct.pack("<hIiIi", 2, 0, 4, 2, 2) + b"wxyz",
            "motfile": mix([b"\x00" * 8, b"\x01" * 4, directory, b"info", b"\x02" * 168]),
        },
        "fuzz_motfile": {
            "directory": directory,
            "strip": mix([mix(strip)]),
            "motfile": mix([b"\x00" * 8, b"\x01" * 4, directory, b"info", b"\x02" * 168]),
            "short_forms": mix([mix([short_image(f, 8, 8, 0, 0) for f in (-1, 0, 9)])]),
        },
        "fuzz_map": {
            "split": struct.pack("<H", len(g)) + g + zl,
            "split_small": struct.pack("<H", 8) + grid(2, 2) + bytes([1]) + zone(1, 0, 0, 2, 2),
            "mapfile": mix([struct.pack("<HHHH", 0, 2, 0, 1), g, zl, grid(4, 4), zl]) + b"\x00\x01",
        },
        "fuzz_motion": {
            "standard": mix([table([frame0]), table([anim0, anim1]), groups, b"info",
                             b"\x01" * 272]),
            "no_images": mix([table([frame0]), table([anim0, anim1])]),
        },
        "fuzz_save": {
            "plain": save_file(1, 3, 1000),
            "scrambled": scramble(save_file(5, 40, 1)),
            "old_version": scramble(save_file(1, 0, 50, version=b"V0.9.9")),
            "packed": save_file(1, 0, 0, body_size=16),
            "header_only": save_file(1, 0, 0)[:42],
            "statistics": scramble(b"V1.0.0" + struct.pack("<i", 3) + b"\x00" * 16180),
        },
        "fuzz_strings": {
            "pairs": b'"Start" = "Go";\n"Gold %d" = "%d Gold";\n"%s Lv %d" = "Lv %d %s";\n',
            "escapes": b'"a\\nb" "a\\tb" "q\\"x" "x^y" "odd"',
            "utf8": '"Start" = "\uc2dc\uc791";\n"Gold" = "\u30b4\u30fc\u30eb\u30c9";\n'.encode(),
            "formats": b'"Gold %d" "%s%s%n" "Stage %d" "%d%%" "%" "%d %d"',
            "long": b'"' + b"a" * 5120 + b'bcdef" "short"',
            "unfinished": b'"k" "v" // note\n"dangling\\',
        },
    }
    for target, files in seeds.items():
        out = os.path.join(root, target)
        os.makedirs(out, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
