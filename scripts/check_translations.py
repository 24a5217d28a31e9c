#!/usr/bin/env python3
"""Checks the catalogues in data/translations against the texts the sources mark.

lupdate (Debian's qt6-l10n-tools) extracts the marked texts of core/, qt/ and app/ into a
temporary catalogue; the check fails when a text is missing from a committed catalogue or has
no finished translation there, when a translation drops or adds a %1 place, when a menu
item's translation changes the key name after its tab, when a file dialog's filter
("Description|*.LOF|...") changes its patterns, or when two texts of one window (a context
other than the menus, hints and messages) share an access key in translation that their
English texts do not share. Texts the sources no longer have are
only reported.

  check_translations.py [--lupdate PATH] ROOT            check
  check_translations.py [--lupdate PATH] --update ROOT   add the new texts to the catalogues
                                                          (unfinished), drop the gone ones
  check_translations.py --self-test                      the checks on made-up catalogues
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_DIRS = ["core", "qt", "app"]
# Tr and TR_NOOP are the core's (core/base/translation.h), UiText the desktop's.
ALIASES = "translate+=Tr,translate+=UiText,QT_TRANSLATE_NOOP+=TR_NOOP"


def lupdate_command(lupdate, root, ts_files):
    return [lupdate, "-silent", "-tr-function-alias", ALIASES, "-extensions", "cpp,h",
            "-locations", "none", "-no-obsolete", "-no-ui-lines"] + \
        [os.path.join(root, d) for d in SOURCE_DIRS] + ["-ts"] + ts_files


def text_of(element):
    """The element's text; lupdate writes a carriage return as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value")[1:], 16))
        text += child.tail or ""
    return text


def messages(ts_path):
    """{(context, source): (translation text, finished)}"""
    out = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            text = text_of(translation)
            kind = translation.get("type", "") if translation is not None else "unfinished"
            out[(name, text_of(message.find("source")))] = (text, kind not in ("unfinished", "vanished", "obsolete") and text != "")
    return out


def places(text):
    return sorted(set(re.findall(r"%[1-9]", text)))


# Contexts whose texts are not shown side by side in one window; the menus' access keys are
# checked on the real menus by the desktop tests.
NOT_ONE_WINDOW = {"Menus", "Hints", "Messages", "Status", "FileDialog", "AboutBox", "MessageBox"}


def access_key(text):
    label = text.split("\t")[0]
    i = 0
    while i + 1 < len(label):
        if label[i] == "&":
            if label[i + 1] == "&":
                i += 2
                continue
            return label[i + 1].lower()
        i += 1
    return None


def clashing_keys(extracted, committed):
    """A window's texts (one context) whose translations share an access key the English
    texts do not share."""
    found = []
    contexts = sorted({c for c, _ in extracted} - NOT_ONE_WINDOW)
    for context in contexts:
        pairs = [(s, committed[(c, s)][0]) for (c, s) in extracted if c == context and (c, s) in committed]
        keys = {}
        for source, text in pairs:
            k = access_key(text)
            if k:
                keys.setdefault(k, []).append((source, text))
        for k, same in sorted(keys.items()):
            if len(same) > 1 and len({access_key(source) for source, _ in same}) > 1:
                found.append(f"access key {k!r} twice in {context}: " + ", ".join(repr(t) for _, t in same))
    return found


def problems(extracted, committed):
    found = []
    for key in sorted(extracted):
        context, source = key
        shown = f"{context}: {source!r}"
        if key not in committed:
            found.append(f"missing: {shown}")
            continue
        text, finished = committed[key]
        if not finished:
            found.append(f"not translated: {shown}")
        elif places(text) != places(source):
            found.append(f"places {places(source)} became {places(text)}: {shown}")
        elif context == "Menus" and "\t" in source and text.partition("\t")[2] != source.partition("\t")[2]:
            found.append(f"key name changed: {shown} -> {text!r}")
        elif "|" in source and text.split("|")[1::2] != source.split("|")[1::2]:
            found.append(f"file patterns changed: {shown} -> {text!r}")
    return found


def self_test():
    """The checks on a table of made-up catalogues; prints what failed."""
    ok = ("", True)
    cases = [
        # (extracted, committed, words the problems must hold; none: no problem)
        ({("Messages", "Saved."): ok}, {("Messages", "Saved."): ("Gespeichert.", True)}, []),
        ({("Messages", "Saved."): ok}, {}, ["missing"]),
        ({("Messages", "Saved."): ok}, {("Messages", "Saved."): ("", False)}, ["not translated"]),
        ({("Messages", "%1 saved."): ok}, {("Messages", "%1 saved."): ("Gespeichert.", True)}, ["places"]),
        ({("Messages", "%1 to %2"): ok}, {("Messages", "%1 to %2"): ("%2 bis %1", True)}, []),
        ({("Menus", "&Open\tCtrl+O"): ok}, {("Menus", "&Open\tCtrl+O"): ("Ö&ffnen\tStrg+O", True)}, ["key name"]),
        ({("FileDialog", "Layouts|*.lof|"): ok}, {("FileDialog", "Layouts|*.lof|"): ("Layouts|*.LOF|", True)}, ["patterns"]),
        ({("GridDialog", "&Show"): ok, ("GridDialog", "&Metric"): ok},
         {("GridDialog", "&Show"): ("&Montrer", True), ("GridDialog", "&Metric"): ("&Metrisch", True)}, ["access key"]),
        # Menus and messages are not one window; two English texts with one key may keep it.
        ({("Messages", "&Yes"): ok, ("Messages", "&Yet"): ok},
         {("Messages", "&Yes"): ("&Ja", True), ("Messages", "&Yet"): ("&Jetzt", True)}, []),
    ]
    failed = 0
    for extracted, committed, words in cases:
        found = problems(extracted, committed) + clashing_keys(extracted, committed)
        if (not words and found) or any(not any(w in p for p in found) for w in words):
            print(f"self-test: {extracted} {committed}: expected {words}, found {found}")
            failed += 1
    print("self-test: ok" if not failed else f"self-test: {failed} failed")
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root")
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--update", action="store_true")
    args = parser.parse_args()
    catalogues = sorted(glob.glob(os.path.join(args.root, "data", "translations", "*.ts")))
    if not catalogues:
        print("no catalogue in data/translations", file=sys.stderr)
        return 1
    if args.update:
        return subprocess.call(lupdate_command(args.lupdate, args.root, catalogues))

    with tempfile.TemporaryDirectory() as scratch:
        extracted_path = os.path.join(scratch, "extracted.ts")
        subprocess.run(lupdate_command(args.lupdate, args.root, [extracted_path]), check=True)
        extracted = messages(extracted_path)
    failed = False
    for catalogue in catalogues:
        committed = messages(catalogue)
        name = os.path.relpath(catalogue, args.root)
        for key in sorted(set(committed) - set(extracted)):
            print(f"{name}: no longer in the sources: {key[0]}: {key[1]!r}")
        found = problems(extracted, committed) + clashing_keys(extracted, committed)
        for p in found:
            print(f"{name}: {p}")
        if found:
            failed = True
            print(f"{name}: {len(found)} of {len(extracted)} texts need work. Run\n"
                  f"  python3 scripts/check_translations.py --update .\n"
                  f"which adds the new texts to the catalogue as unfinished, then translate each\n"
                  f"one in {name} (Qt Linguist, or by hand: fill <translation> and drop its\n"
                  f"type=\"unfinished\"), keeping the %1 places, a menu item's key name after its\n"
                  f"tab and a filter's patterns, and each access key once a window.")
    if not failed:
        print(f"{len(extracted)} texts, all translated in {len(catalogues)} catalogue(s)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
