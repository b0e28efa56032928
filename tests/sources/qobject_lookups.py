#!/usr/bin/env python3
"""Every class that findChild, findChildren or qobject_cast looks up needs its own Q_OBJECT:
without it the look-up goes by the nearest base's meta-object and hands out other widgets
under the class's type. Helpers that forward their template parameter to a look-up count as
look-ups of the classes they are called with.

usage: qobject_lookups.py <source root>"""
import os
import re
import sys

LOOKUP = re.compile(r"\b(?:findChildren|findChild|qobject_cast)\s*<\s*(?:const\s+)?([A-Za-z_][\w:]*)\s*\*\s*>")
TEMPLATE = re.compile(r"template\s*<\s*(?:class|typename)\s+(\w+)\s*>")
FOLDERS_SKIPPED = {"fuzz-build"}


def sources(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders
                         if not s.startswith((".", "build")) and s not in FOLDERS_SKIPPED]
        for name in files:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, root), f.read()


def forwarding_helpers(text):
    """Names of function templates whose parameter T reaches a look-up as T*."""
    helpers = set()
    for template in TEMPLATE.finditer(text):
        parameter = template.group(1)
        head = re.match(r"[^;{(]*?\b(\w+)\s*\(", text[template.end():template.end() + 300])
        body_start = text.find("{", template.end())
        if not head or body_start < 0:
            continue
        body = text[body_start:body_start + 600]
        if re.search(r"(?:findChildren|findChild|qobject_cast)\s*<\s*" + parameter + r"\s*\*\s*>", body):
            helpers.add(head.group(1))
    return helpers


def looked_up_classes(files):
    helpers = set()
    for _, text in files:
        helpers |= forwarding_helpers(text)
    calls = re.compile(r"\b(?:" + "|".join(sorted(helpers)) + r")\s*<\s*([A-Za-z_][\w:]*)\s*>") if helpers else None
    used = {}
    for path, text in files:
        names = [m.group(1) for m in LOOKUP.finditer(text)]
        if calls:
            names += [m.group(1) for m in calls.finditer(text)]
        for name in names:
            used.setdefault(name.split("::")[-1], path)
    return used


def declarations(files):
    found = {}
    for path, text in files:
        for m in re.finditer(r"^\s*class\s+(\w+)\b[^;{]*\{", text, re.M):
            found.setdefault(m.group(1), (path, text[m.end():]))
    return found


def main():
    files = list(sources(sys.argv[1]))
    declared = declarations(files)
    missing = []
    for name, user in sorted(looked_up_classes(files).items()):
        if name not in declared:
            continue  # Qt's own classes and template parameters
        path, body = declared[name]
        first_member = body.lstrip().split("\n", 1)[0].strip()
        if first_member != "Q_OBJECT":
            missing.append(f"{path}: {name} (looked up in {user}) lacks Q_OBJECT")
    print("\n".join(missing) if missing else "every looked-up class has its own Q_OBJECT")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
