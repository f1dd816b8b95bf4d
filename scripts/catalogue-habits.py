#!/usr/bin/env python3
# Reports the writing habits of the catalogue's copy that no shape test can judge: how many
# windowed entries open with the bare span as a fragment ("Four hours."), how many middle
# replies only restate the span ("Two weeks, yes"), labels reused word for word, and how often
# "Welcome back" turns up. The figures are heuristics for a writer, not a verdict.
#
# Usage: scripts/catalogue-habits.py [--list] [src/messages/CatalogueText.cpp]
#   --list  also name the entries behind each figure
import collections
import re
import sys
from pathlib import Path

# Words that only say how long: numbers, units and the qualifiers the copy puts around them.
SPAN_WORDS = set(
    """a an one two three four five six seven eight nine ten eleven twelve thirteen fourteen
    fifteen sixteen seventeen eighteen nineteen twenty thirty forty fifty sixty seventy
    twenty-four thirty-two seventy-two half quarter hour hours minute minutes day days week
    weeks month months fortnight workday whole entire full almost nearly just over under about
    not yet only oh ago later away gone alone apart without you of and or more less than""".split()
)
# What a middle reply may add to the span and still say nothing else.
RESTATE_WORDS = SPAN_WORDS | set(
    """yes yeah it was that's is i know exactly right the dot on then give take roughly so
    okay sure correct around give-or-take more-or-less been it's has""".split()
)

ENTRY = re.compile(
    r"\{(warm|cold|neutral),\s*(everywhere|desktopOnly),\s*"
    r"(anyDuration|TimeWindow\s*\{\s*(\d+),\s*(\d+)\s*\}),\s*"
    r"((?:\"(?:[^\"\\]|\\.)*\"\s*)+),\s*"
    r"\{\s*\"((?:[^\"\\]|\\.)*)\",\s*\"((?:[^\"\\]|\\.)*)\",\s*\"((?:[^\"\\]|\\.)*)\"\s*\}\s*\}",
    re.S,
)
ARRAY = re.compile(r"constexpr CatalogueEntry (\w+)Entries\[\] = \{(.*?)\n\};", re.S)
LITERAL = re.compile(r"\"((?:[^\"\\]|\\.)*)\"")


def unescape(s):
    return s.replace('\\"', '"').replace("\\\\", "\\")


def parse(path):
    entries = []
    for bracket, body in ARRAY.findall(Path(path).read_text(encoding="utf-8")):
        for m in ENTRY.finditer(body):
            text = "".join(unescape(x) for x in LITERAL.findall(m.group(6)))
            window = (int(m.group(4)), int(m.group(5))) if m.group(4) else None
            entries.append(
                dict(bracket=bracket, tone=m.group(1), reach=m.group(2), window=window,
                     text=text, replies=[unescape(m.group(i)) for i in (7, 8, 9)])
            )
    return entries


def words(text):
    return re.findall(r"[a-z0-9][a-z0-9'-]*", text.lower().replace(",", ""))


def first_sentence(text):
    return re.split(r"(?<=[.!?:])\s", text, maxsplit=1)[0]


def opens_with_bare_span(entry):
    ws = words(first_sentence(entry["text"]))
    return bool(ws) and all(w in SPAN_WORDS for w in ws)


def opens_with_span(entry):
    ws = words(entry["text"])[:2]
    return bool(ws) and all(w in SPAN_WORDS for w in ws)


def restates_span(entry):
    ws = words(entry["replies"][1])
    return bool(ws) and all(w in RESTATE_WORDS for w in ws)


def main(argv):
    listing = "--list" in argv
    paths = [a for a in argv if not a.startswith("--")]
    path = paths[0] if paths else Path(__file__).resolve().parents[1] / "src/messages/CatalogueText.cpp"
    entries = parse(path)
    if not entries:
        print(f"no catalogue entries found in {path}", file=sys.stderr)
        return 2
    windowed = [e for e in entries if e["window"]]
    bare = [e for e in windowed if opens_with_bare_span(e)]
    restating = [e for e in windowed if restates_span(e)]
    labels = collections.Counter(r for e in entries for r in e["replies"])
    overused = {label: n for label, n in labels.items() if n > 2}
    welcome = [e for e in entries if re.search(r"welcome (back|home)", e["text"], re.I)]

    print(f"entries {len(entries)}, windowed {len(windowed)}")
    print(f"windowed entries opening with the bare span: {len(bare)} of {len(windowed)}"
          f" (at most {len(windowed) // 3})")
    print(f"windowed entries whose first words are the span, fragment or not:"
          f" {sum(1 for e in windowed if opens_with_span(e))} of {len(windowed)}")
    print(f"middle replies only restating the span: {len(restating)} of {len(windowed)}"
          f" (at most {len(windowed) // 5})")
    print(f"labels: {len(labels)} distinct of {sum(labels.values())},"
          f" {sum(1 for n in labels.values() if n == 2)} used twice, {len(overused)} more often")
    print(f"texts with \"Welcome back\" or \"Welcome home\": {len(welcome)}")
    if listing:
        for title, group in (("bare-span openings", bare), ("restating middle replies", restating),
                             ("welcome", welcome)):
            print(f"\n{title}:")
            for e in group:
                print(f"  {e['bracket']} {e['tone']}: {e['text']}  [{e['replies'][1]}]")
        print("\nlabels used more than once:")
        for label, n in labels.most_common():
            if n > 1:
                print(f"  {n} {label}")
    return 0 if len(bare) <= len(windowed) // 3 and len(restating) <= len(windowed) // 5 \
        and not overused else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
