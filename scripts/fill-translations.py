#!/usr/bin/env python3
"""Fills the unfinished entries of Qt Linguist catalogues from finished entries with the same source text
in any catalogue read (a text translated once is translated everywhere).
Usage: fill-translations.py --write TS... --read TS..."""
import sys
import xml.etree.ElementTree as ET

args = sys.argv[1:]
write = args[args.index('--write') + 1:args.index('--read')]
read = args[args.index('--read') + 1:]

known = {}
trees = []
for path in dict.fromkeys(write + read):
    tree = ET.parse(path)
    if path in write:
        trees.append((path, tree))
    for message in tree.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        if source is None or translation is None:
            continue
        if translation.get('type') in (None, 'vanished', 'obsolete') and translation.text:
            known.setdefault(source, translation.text)

for path, tree in trees:
    changed = False
    for message in tree.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        if translation is not None and translation.get('type') == 'unfinished' and source in known:
            translation.text = known[source]
            del translation.attrib['type']
            changed = True
    if changed:
        tree.write(path, encoding='utf-8', xml_declaration=True)
