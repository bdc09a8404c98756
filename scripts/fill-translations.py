#!/usr/bin/env python3
"""Fills the unfinished entries of Qt Linguist catalogues from finished entries with the same source text
in any catalogue read (a text translated once is translated everywhere).
Usage: fill-translations.py --write TS... --read TS..."""
import copy
import sys
import xml.etree.ElementTree as ET

args = sys.argv[1:]
write = args[args.index('--write') + 1:args.index('--read')]
read = args[args.index('--read') + 1:]



def content(element):
    """The whole content of a source or translation: its text with the elements inside it (a carriage
    return is written as <byte value="xd"/>), so texts that differ after their first line stay apart."""
    if element is None:
        return None
    return (element.text or '', tuple((c.tag, tuple(sorted(c.attrib.items())), c.tail or '') for c in element))


known = {}
trees = []
for path in dict.fromkeys(write + read):
    tree = ET.parse(path)
    if path in write:
        trees.append((path, tree))
    for message in tree.iter('message'):
        source = content(message.find('source'))
        translation = message.find('translation')
        if source is None or translation is None:
            continue
        if translation.get('type') in (None, 'vanished', 'obsolete') and (translation.text or len(translation)):
            known.setdefault(source, translation)

for path, tree in trees:
    changed = False
    for message in tree.iter('message'):
        source = content(message.find('source'))
        translation = message.find('translation')
        if translation is not None and translation.get('type') == 'unfinished' and source in known:
            done = known[source]
            for child in list(translation):
                translation.remove(child)
            translation.text = done.text
            for child in done:
                translation.append(copy.deepcopy(child))
            del translation.attrib['type']
            changed = True
    if changed:
        tree.write(path, encoding='utf-8', xml_declaration=True)
