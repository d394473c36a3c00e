#!/usr/bin/env python3
"""Lists the packet receive classes for the packets fuzz target: list_receivers.py SRC_DIR OUT_DIR.

A receive class is one that has `bool readData()` and a constructor taking the body as
(const char* bytes, int length), further parameters having defaults. OUT_DIR/ReceiverIncludes.inc
gets one include per header, OUT_DIR/ReceiverList.inc one READER(Class) line per class, in path
order, so a new packet class is fuzzed without being listed by hand.
"""
import os
import re
import sys

CTOR = r"\b{name}\(\s*const char\s*\*\s*\w+\s*,\s*int\s+\w+\s*(?:,[^,)=]+=[^,)]+)*\)"


def main():
    src, out = sys.argv[1], sys.argv[2]
    headers = []
    for root, _, files in os.walk(src):
        for f in files:
            if f.endswith(".h"):
                headers.append(os.path.join(root, f))
    includes, readers = [], []
    for path in sorted(headers):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if "bool readData()" not in text:
            continue
        names = [n for n in re.findall(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+\w+", text)
                 if re.search(CTOR.format(name=n), text)]
        if not names:
            continue
        includes.append('#include "%s"' % os.path.relpath(path, src).replace(os.sep, "/"))
        # Classes inside a game's own namespace are named with it.
        space = re.search(r"^namespace\s+(\w+)\s*\{", text, re.M)
        prefix = space.group(1) + "::" if space else ""
        readers += ["READER(%s%s)" % (prefix, n) for n in names]
    for name, lines in (("ReceiverIncludes.inc", includes), ("ReceiverList.inc", readers)):
        path = os.path.join(out, name)
        body = "\n".join(lines) + "\n"
        old = open(path).read() if os.path.exists(path) else None
        if old != body:
            with open(path, "w") as f:
                f.write(body)


if __name__ == "__main__":
    main()
