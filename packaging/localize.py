#!/usr/bin/python3
"""Writes the desktop entry and the AppStream metainfo with every language of translations/ in
them.

Usage: localize.py DESKTOP_FILE METAINFO_FILE OUTPUT_DIR TS_FILE...

The texts come from the "Menu entry" context of each karvel_LANG.ts (packaging/texts.cpp holds
the English ones). The files are written to OUTPUT_DIR under their own names. In the desktop
entry each `Key=text` line gains `Key[LANG]=translation` lines; in the metainfo each
`<element>text</element>` line gains `<element xml:lang="LANG">` lines, `<keywords>` gains one
`<keyword xml:lang="LANG">` per search word of the desktop entry's Keywords in LANG, and
`<languages/>` becomes the list of languages. A text that is not finished yet stays English; a text of
the context that neither file has stops the build: the files would have drifted apart.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

CONTEXT = "Menu entry"
# The keys and elements that are meant to be translated; any others keep their one value.
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
METAINFO_ELEMENTS = ("name", "summary", "p", "li", "caption")


def read_ts(path):
    """The language and its finished translations; the English texts of the rest."""
    root = ET.parse(path).getroot()
    texts, english = {}, set()
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            source, translation = message.findtext("source"), message.find("translation")
            if translation.get("type") or not translation.text:
                # A translation under way leaves the build working; pkg_l10n names the gap.
                print(f"{path}: no finished translation of {source!r}", file=sys.stderr)
                english.add(source)
            else:
                texts[source] = translation.text
    return root.get("language"), texts, english


def localize(kind, template, translations, used, keywords):
    sources = set().union(*(texts.keys() | english for _, texts, english in translations))
    out = []
    for line in template.splitlines():
        out.append(line)
        if kind == "desktop":
            m = re.fullmatch(r"([A-Za-z]+)=(.*)", line)
            if m and m.group(1) in DESKTOP_KEYS and m.group(2) in sources:
                used.add(m.group(2))
                out += [f"{m.group(1)}[{lang}]={texts[m.group(2)]}"
                        for lang, texts, _ in translations if m.group(2) in texts]
        else:
            m = re.fullmatch(r"(\s*)<(\w+)>(.*)</\2>", line)
            text = m and m.group(3).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">")
            if m and m.group(2) in METAINFO_ELEMENTS and text in sources:
                used.add(text)
                out += [f'{m.group(1)}<{m.group(2)} xml:lang="{lang}">{escape(texts[text])}'
                        f"</{m.group(2)}>" for lang, texts, _ in translations if text in texts]
            elif line.strip() == "</keywords>" and keywords:
                # AppStream translates each keyword on its own; the menu entry's list in each
                # language is the one list of search words a translator writes.
                indent = line[:len(line) - len(line.lstrip())] + "  "
                out[-1:] = [f'{indent}<keyword xml:lang="{lang}">{escape(word)}</keyword>'
                            for lang, texts, _ in translations if keywords in texts
                            for word in texts[keywords].split(";") if word] + [line]
            elif line.strip() == "<languages/>":
                indent = line[:len(line) - len(line.lstrip())]
                out[-1:] = [f"{indent}<languages>"] + \
                    [f'{indent}  <lang>{lang}</lang>' for lang, _, _ in translations] + \
                    [f"{indent}</languages>"]
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    desktop, metainfo, output_dir = argv[1:4]
    translations = sorted(read_ts(path) for path in argv[4:])
    used = set()
    written = {}
    with open(desktop, encoding="utf-8") as f:
        keywords = next((line[len("Keywords="):] for line in f.read().splitlines()
                         if line.startswith("Keywords=")), None)
    for kind, template in (("desktop", desktop), ("metainfo", metainfo)):
        with open(template, encoding="utf-8") as f:
            written[template] = localize(kind, f.read(), translations, used, keywords)
    missing = set().union(*(texts.keys() | english for _, texts, english in translations)) - used
    if missing:
        sys.exit(f"neither file has these texts of {CONTEXT!r}: {sorted(missing)}")
    os.makedirs(output_dir, exist_ok=True)
    for template, text in written.items():
        with open(os.path.join(output_dir, os.path.basename(template)), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv)
