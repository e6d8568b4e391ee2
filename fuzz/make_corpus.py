#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/.

The seeds are small well-formed containers, so the fuzzers start from inputs that
reach the entry, group and image-description code instead of failing the header.
The tables, skill, statistics and recording seeds come from the generated content:

    fuzz/make_corpus.py [--resources DIR] [--shell PATH]

DIR is a generated package (default build/resources-small): the hero, enemy and
stage tables (entry 4 of play.mot, menu.mot, world1_1.mot) and the motion sets'
skill records. PATH is the desktop shell (default build/halvoran), run headless to
make a recording (--record) and a statistics file; without either, those seeds are
left as they are.
"""
import glob
import os
import re
import struct
import subprocess
import sys
import tempfile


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


def mix_entries(data):
    """The entries of a MixFile image."""
    count = struct.unpack_from("<h", data, 0)[0]
    base = 2 + 8 * count
    out = []
    for i in range(count):
        offset, size = struct.unpack_from("<Ii", data, 2 + 8 * i)
        out.append(data[base + offset:base + offset + size])
    return out


def table_entry(resources, name):
    with open(os.path.join(resources, name), "rb") as f:
        entries = mix_entries(f.read())
    return entries[4] if len(entries) > 4 else b""


def tables_input(stage, first_troop, hero, enemy, stages):
    """fuzz_tables' layout: stage, first troop kind, the two table lengths, the tables."""
    return bytes([stage, first_troop]) + struct.pack("<HH", len(hero), len(enemy)) + hero + enemy + stages


# Stages of the generated world 1 by battle type: defense, champion, attack, endless.
CONTENT_STAGES = {"defense": 0, "champion": 5, "attack": 9, "endless": 31, "late": 20}


def content_seeds(resources):
    """The tables and skill seeds from a generated package."""
    hero = table_entry(resources, "play.mot")
    enemy = table_entry(resources, "menu.mot")
    stages = table_entry(resources, "world1_1.mot")
    tables = {"stage_" + name: tables_input(n, 8 * (n & 1), hero, enemy, stages)
              for name, n in CONTENT_STAGES.items()}
    tables["stages_only"] = tables_input(0, 0, b"", b"", stages)
    tables["heroes_only"] = tables_input(0, 12, hero, b"", b"")
    skill = {}
    for path in sorted(glob.glob(os.path.join(resources, "avt_*.mot"))):
        records = table_entry(resources, os.path.basename(path))
        name = os.path.basename(path)[:-4]
        if records and (name == "avt_1000" or len(records) not in [len(v) - 1 for v in skill.values()]):
            skill[name] = bytes([1]) + records
    skill["avt_1000_level_255"] = bytes([255]) + table_entry(resources, "avt_1000.mot")
    return {"fuzz_tables": tables, "fuzz_skill": skill}


def shell_seeds(shell):
    """A recording and a statistics file, as the shell writes them in a headless run."""
    seeds = {"fuzz_replay": {}, "fuzz_research": {}}
    with tempfile.TemporaryDirectory() as tmp:
        record = os.path.join(tmp, "input.txt")
        subprocess.run([shell, "--headless", "--frames", "120", "--stage", "3", "--data-dir", tmp,
                        "--record", record], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)
        with open(record, "rb") as f:
            seeds["fuzz_replay"]["shell_headless"] = f.read()
        with open(os.path.join(tmp, "M300.rec"), "rb") as f:
            seeds["fuzz_research"]["shell_launch"] = scramble(f.read())  # unscrambled
    return seeds


def replay_line_event(frame, kind, touches):
    line = "e %d %d %d" % (frame, kind, len(touches))
    for i, x, y in touches:
        line += " %d %s %s" % (i, float(x).hex(), float(y).hex())
    return line + "\n"


def main():
    args = sys.argv[1:]
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    resources = os.path.join(repo, "build", "resources-small")
    shell = os.path.join(repo, "build", "halvoran")
    while args:
        if args[0] == "--resources" and len(args) > 1:
            resources = args[1]
        elif args[0] == "--shell" and len(args) > 1:
            shell = args[1]
        else:
            print(__doc__, file=sys.stderr)
            return 2
        args = args[2:]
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
    # A window run's recording: clock values, touches, a resize, wall-clock readings.
    touch = [(0, 240.5, 160.25)]
    seeds["fuzz_replay"] = {
        "window": ("halvoran-input 1\n" + "".join("c %d %s\n" % (n, (n / 60).hex()) for n in range(4)) +
                   replay_line_event(1, 1, touch) + replay_line_event(2, 2, [(0, 250, 170), (1, 10, 20)]) +
                   replay_line_event(2, 3, [(0, 250, 170)]) + replay_line_event(3, 15, [(0, 800, 600)]) +
                   "t 1700000000000\nt 1700000000016\n" + replay_line_event(3, 10, []) +
                   "end 4\n").encode(),
        "cut_short": b"halvoran-input 1\ne 5 1 1 0 0x1p+4 0x1p+5\n",
    }
    seeds["fuzz_research"] = {
        "plain": b"V1.0.0" + struct.pack("<i", 3) + b"\x00" * 16180,
        "short": b"V1.0.0" + struct.pack("<iiii", 7, 0, 0, 0),
    }
    if os.path.isdir(resources):
        seeds.update(content_seeds(resources))
    else:
        print("make_corpus: no package at %s; the tables and skill seeds are left" % resources,
              file=sys.stderr)
    if os.access(shell, os.X_OK):
        for target, files in shell_seeds(shell).items():
            seeds.setdefault(target, {}).update(files)
    else:
        print("make_corpus: no shell at %s; its recording is left" % shell, file=sys.stderr)
    for target, files in seeds.items():
        out = os.path.join(root, target)
        os.makedirs(out, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
