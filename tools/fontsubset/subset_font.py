#!/usr/bin/env python3
"""The font the browser build ships: the game's font cut down to the characters the game can show.

The characters are every character of every text table (assets/ktgameinfo_*.plist, whatever
languages there are) and every printable ASCII character, which covers the texts the code itself
writes (numbers, the platform side's English stand-ins). A browser download of 0.2 MB instead of
the whole 5 MB font.

    subset_font.py FONT ASSET_FOLDER OUTPUT [PYFTSUBSET]

PYFTSUBSET is fonttools' subsetter program (Debian's python3-fonttools), "pyftsubset" on the PATH
unless given.
"""
import glob
import os
import plistlib
import subprocess
import sys
import tempfile


def table_texts(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield from table_texts(item)
    elif isinstance(value, (list, tuple)):
        for item in value:
            yield from table_texts(item)


def characters(asset_folder):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    tables = sorted(glob.glob(os.path.join(asset_folder, "ktgameinfo_*.plist")))
    if not tables:
        sys.exit(f"no text tables (ktgameinfo_*.plist) in {asset_folder}")
    for table in tables:
        with open(table, "rb") as f:
            for text in table_texts(plistlib.load(f)):
                chars.update(text)
    return "".join(sorted(c for c in chars if c.isprintable() and c not in "\r\n"))


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    font, asset_folder, output = sys.argv[1:4]
    subsetter = sys.argv[4] if len(sys.argv) == 5 else "pyftsubset"
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(characters(asset_folder))
        text_file = f.name
    try:
        subprocess.run(
            [subsetter, font, "--font-number=0",
             f"--text-file={text_file}", f"--output-file={output}",
             "--layout-features=*", "--no-hinting", "--desubroutinize"],
            check=True)
    finally:
        os.unlink(text_file)


if __name__ == "__main__":
    main()
