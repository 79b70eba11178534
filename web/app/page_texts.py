#!/usr/bin/env python3
"""Writes the page's own texts (the keys starting with "web_") of every text table as one JSON file,
so the page shows them in the player's language before the game's data has arrived.

Usage: page_texts.py ASSETS_DIR OUT.json
"""
import json
import pathlib
import plistlib
import sys


def main():
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    texts = {}
    for table in sorted(assets.glob('ktgameinfo_*.plist')):
        language = table.stem[len('ktgameinfo_'):]
        with table.open('rb') as f:
            entries = plistlib.load(f)
        texts[language] = {k: v for k, v in sorted(entries.items()) if k.startswith('web_')}
    if 'en' not in texts or not texts['en']:
        sys.exit('page_texts.py: no English web_ texts in ' + str(assets))
    tmp = out.with_suffix('.tmp')
    tmp.write_text(json.dumps(texts, ensure_ascii=False, indent=1) + '\n', encoding='utf-8')
    tmp.replace(out)


if __name__ == '__main__':
    main()
