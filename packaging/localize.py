#!/usr/bin/python3
"""Writes the desktop entry and the AppStream metainfo with every language of translations/ in
them.

Usage: localize.py DESKTOP_FILE METAINFO_FILE OUTPUT_DIR TS_FILE...

The texts come from the "Menu entry" context of each karvel_LANG.ts (packaging/texts.cpp holds
the English ones). The files are written to OUTPUT_DIR under their own names. In the desktop
entry each `Key=text` line gains `Key[LANG]=translation` lines; in the metainfo each
`<element>text</element>` line gains `<element xml:lang="LANG">` lines, and `<languages/>`
becomes the list of languages. A text of the context that neither file has, or a
translation that is not finished, stops the build: they would have drifted apart.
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
    language = ET.parse(path).getroot().get("language")
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") or not translation.text:
                sys.exit(f"{path}: no finished translation of {message.findtext('source')!r}")
            texts[message.findtext("source")] = translation.text
    if not texts:
        sys.exit(f"{path}: no texts in the context {CONTEXT!r}")
    return language, texts


def localize(kind, template, translations, used):
    sources = set().union(*(texts for _, texts in translations))
    out = []
    for line in template.splitlines():
        out.append(line)
        if kind == "desktop":
            m = re.fullmatch(r"([A-Za-z]+)=(.*)", line)
            if m and m.group(1) in DESKTOP_KEYS and m.group(2) in sources:
                used.add(m.group(2))
                out += [f"{m.group(1)}[{lang}]={texts[m.group(2)]}" for lang, texts in translations]
        else:
            m = re.fullmatch(r"(\s*)<(\w+)>(.*)</\2>", line)
            text = m and m.group(3).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">")
            if m and m.group(2) in METAINFO_ELEMENTS and text in sources:
                used.add(text)
                out += [f'{m.group(1)}<{m.group(2)} xml:lang="{lang}">{escape(texts[text])}'
                        f"</{m.group(2)}>" for lang, texts in translations]
            elif line.strip() == "<languages/>":
                indent = line[:len(line) - len(line.lstrip())]
                out[-1:] = [f"{indent}<languages>"] + \
                    [f'{indent}  <lang percentage="100">{lang}</lang>' for lang, _ in translations] + \
                    [f"{indent}</languages>"]
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    desktop, metainfo, output_dir = argv[1:4]
    translations = sorted(read_ts(path) for path in argv[4:])
    used = set()
    written = {}
    for kind, template in (("desktop", desktop), ("metainfo", metainfo)):
        with open(template, encoding="utf-8") as f:
            written[template] = localize(kind, f.read(), translations, used)
    missing = set().union(*(texts for _, texts in translations)) - used
    if missing:
        sys.exit(f"neither file has these texts of {CONTEXT!r}: {sorted(missing)}")
    os.makedirs(output_dir, exist_ok=True)
    for template, text in written.items():
        with open(os.path.join(output_dir, os.path.basename(template)), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv)
