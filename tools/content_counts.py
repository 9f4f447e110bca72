#!/usr/bin/env python3
"""Counts the records of the content pack: by kind, the distinct event texts, the events with choices.

Usage: tools/content_counts.py [content/text]
"""
import glob
import json
import os
import sys


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "text")
    counts = {}
    events = []
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        stem = os.path.basename(path)[:-5]
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        kind = stem.rsplit("_", 1)[0] if stem.rsplit("_", 1)[-1].isdigit() else stem
        if kind.endswith("deskill"):
            kind = "deskill (traits)"
        size = len(data)
        counts[kind] = counts.get(kind, 0) + size
        if kind == "event_talk":
            events.extend(data)
    for kind in sorted(counts):
        print(f"{kind}: {counts[kind]}")
    texts = {e.get("info", "") for e in events}
    answered = [e for e in events if e.get("select_item")]
    choices = [e for e in events if len(e.get("select_item", [])) >= 2]
    print(f"events: {len(events)}, distinct texts: {len(texts)}")
    print(f"events with answers: {len(answered)}, with a choice of two or more: {len(choices)}")


if __name__ == "__main__":
    main()
