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


def finished_forms(translation):
    """The translation's text, or its plural forms (numerus entries); None when it holds nothing."""
    forms = translation.findall('numerusform')
    if forms:
        return [f.text for f in forms] if all(f.text for f in forms) else None
    return translation.text or None


for path in dict.fromkeys(write + read):
    tree = ET.parse(path)
    if path in write:
        trees.append((path, tree))
    for message in tree.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        if source is None or translation is None:
            continue
        forms = finished_forms(translation)
        if translation.get('type') in (None, 'vanished', 'obsolete') and forms:
            known.setdefault((source, message.get('numerus') == 'yes'), forms)

for path, tree in trees:
    changed = False
    for message in tree.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        key = (source, message.get('numerus') == 'yes')
        if translation is not None and translation.get('type') == 'unfinished' and key in known:
            forms = known[key]
            if isinstance(forms, list):
                existing = translation.findall('numerusform')
                for element, text in zip(existing, forms):
                    element.text = text
            else:
                translation.text = forms
            del translation.attrib['type']
            changed = True
    if changed:
        tree.write(path, encoding='utf-8', xml_declaration=True)
