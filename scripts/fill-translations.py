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


def finished(translation):
    """Whether a translation holds its text, or every one of its plural forms (numerus entries)."""
    forms = translation.findall('numerusform')
    if forms:
        return all(f.text for f in forms)
    return bool(translation.text or len(translation))


def key(message):
    """A message is known by its whole source text and by whether it has plural forms."""
    return (content(message.find('source')), message.get('numerus') == 'yes')


known = {}
trees = []
for path in dict.fromkeys(write + read):
    tree = ET.parse(path)
    if path in write:
        trees.append((path, tree))
    for message in tree.iter('message'):
        translation = message.find('translation')
        if message.find('source') is None or translation is None:
            continue
        if translation.get('type') in (None, 'vanished', 'obsolete') and finished(translation):
            known.setdefault(key(message), translation)

for path, tree in trees:
    changed = False
    for message in tree.iter('message'):
        translation = message.find('translation')
        k = key(message)
        if translation is not None and translation.get('type') == 'unfinished' and k in known:
            done = known[k]
            for child in list(translation):
                translation.remove(child)
            translation.text = done.text
            for child in done:
                translation.append(copy.deepcopy(child))
            del translation.attrib['type']
            changed = True
    if changed:
        tree.write(path, encoding='utf-8', xml_declaration=True)
