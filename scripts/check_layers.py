#!/usr/bin/env python3
"""Fails when a file includes a folder above its own.

The folders of core/ are layers, listed bottom up; a file may include its own folder and the
folders of lower layers only. Folders on one line are siblings and may not include each other.
Above core/ come qt/ (the Qt implementations of core's interfaces) and app/ (main, the command
line, the desktop program and, above them, the programs in app/resources/ that make its
pictures), and neither core nor qt includes app.

Usage: check_layers.py [ROOT]      check the tree at ROOT (default: the repository)
       check_layers.py --self-test check that a planted upward include is caught
"""
import os
import re
import sys
import tempfile

CORE_LAYERS = [
    ["base"],
    ["model"],
    ["surface"],
    ["barcode", "picture", "stock"],
    ["render"],
    ["database"],
    ["ui"],
    ["program"],
    ["commands"],
    ["print"],
    ["design"],
    ["shell"],
]
# Top-level trees, bottom up; tests, benchmarks and fuzz targets may include anything.
TREES = ["core", "qt", "app"]
# app/resources/ holds the programs that draw the pictures and take those of the windows.
APP_LAYERS = [["cli"], ["desktop"], ["resources"]]
# The desktop program's folders, bottom up; its files at the top (run_desktop) may include
# any of them.
DESKTOP_LAYERS = [
    ["artwork"],
    ["dialogs"],
    ["qt_ui"],
    ["help", "print", "design", "database", "stock"],
    ["frame"],
]
# The Qt layer's folders, bottom up; plugins/ are the loadable modules behind modules/.
QT_LAYERS = [
    ["files", "modules", "text"],
    ["surface", "datafile"],
    ["picture", "stock"],
    ["print"],
    ["program"],
    ["plugins"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def rank_table(layers):
    return {name: i for i, names in enumerate(layers) for name in names}


CORE_RANK = rank_table(CORE_LAYERS)
APP_RANK = rank_table(APP_LAYERS)
DESKTOP_RANK = rank_table(DESKTOP_LAYERS)
QT_RANK = rank_table(QT_LAYERS)


def layer_table(s, t):
    """The table that orders source s and target t (split paths), with the folders it ranks."""
    if len(s) >= 4 and len(t) >= 4 and s[:2] == t[:2] == ["app", "desktop"]:
        return "app/desktop", DESKTOP_RANK, s[2], t[2]
    table = {"core": CORE_RANK, "app": APP_RANK, "qt": QT_RANK}.get(s[0])
    if table is None or len(s) < 3:
        return None
    return s[0], table, s[1], t[1]


def violation(source, target):
    """The reason source (a path from the root) may not include target, or None."""
    s, t = source.split("/"), target.split("/")
    if s[0] not in TREES or t[0] not in TREES or len(t) < 2:
        return None
    if TREES.index(t[0]) > TREES.index(s[0]):
        return f"{s[0]}/ includes {t[0]}/, which is above it"
    if s[0] != t[0]:
        return None
    ordered = layer_table(s, t)
    if ordered is None:
        return None
    tree, table, a, b = ordered
    if a == b:
        return None
    if a not in table or b not in table:
        unknown = a if a not in table else b
        return f"{tree}/{unknown}/ is in no layer of the table"
    if table[b] >= table[a]:
        return f"{tree}/{a}/ includes {tree}/{b}/, which is not below it"
    return None


def check(root):
    problems = []
    for tree in TREES:
        for folder, _, files in os.walk(os.path.join(root, tree)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                source = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m:
                            why = violation(source, m.group(1))
                            if why:
                                problems.append(f"{source}:{number}: {m.group(1)}: {why}")
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def plant(path, include):
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(f'#include "{include}"\n')
        plant("core/render/ok.cpp", "core/model/label_document.h")
        if check(root):
            print("self-test: a downward include was refused")
            return 1
        plant("core/model/up.cpp", "core/render/renderer.h")
        plant("core/barcode/side.cpp", "core/picture/picture_format.h")
        plant("qt/surface/app.cpp", "app/cli/cli.h")
        plant("qt/surface/up.cpp", "qt/print/pdf_printer.h")
        plant("app/desktop/dialogs/up.cpp", "app/desktop/frame/label_frame.h")
        found = check(root)
        if len(found) != 5:
            print("self-test: planted upward includes not all caught:", found)
            return 1
    print("self-test: planted upward includes caught")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(root)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
