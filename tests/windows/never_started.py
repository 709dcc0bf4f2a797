#!/usr/bin/env python3
"""Which failed tests of a ctest JUnit file never got going under Wine: their process failed or hung
before Google Test ran the test (no "[ RUN" line in their output), which Wine does now and then
on a loaded machine. Prints a ctest -R expression naming exactly those, to try them once more.
Exits 1, naming it, where a failed test did run: a failure of the test itself is not tried again.

    never_started.py RESULTS.xml
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def main(path):
    again = []
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        if case.get("status") != "fail":
            continue
        output = case.findtext("system-out") or ""
        if "[ RUN" in output:
            print(f"{case.get('name')} failed while it ran", file=sys.stderr)
            return 1
        again.append(case.get("name"))
    if not again:
        print("no failed test in the results", file=sys.stderr)
        return 1
    print("^(" + "|".join(re.escape(name) for name in again) + ")$")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
