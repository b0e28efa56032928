"""Checks that every file or folder that docs/architecture.md names exists in the tree.

A name in backquotes counts as a path when it has a "/" or a source file's ending; a bare file name
or a folder ending in "/" may stand for any file or folder of that name further down. Build
outputs and places outside the tree are left out."""

import pathlib
import re
import sys

SOURCE_ENDINGS = (".h", ".cpp", ".py", ".md", ".tsv", ".cmake")
NOT_IN_TREE = ("build", ".ci/", "build-sanitize/", "build-tsan/", "fuzz-build/", "../")


def tree_paths(root):
    paths = set()
    for path in root.rglob("*"):
        relative = path.relative_to(root)
        if relative.parts and relative.parts[0].startswith((".", "build", "fuzz-build")):
            continue
        paths.add(relative.as_posix())
    return paths


def named_paths(text):
    for name in re.findall(r"`([^`\s]+)`", text):
        if name.startswith(NOT_IN_TREE) or name.endswith(".so"):
            continue
        if "/" in name or name.endswith(SOURCE_ENDINGS):
            yield name


def exists(name, paths):
    name = name.rstrip("/")
    return name in paths or any(p.endswith("/" + name) for p in paths)


def main():
    root = pathlib.Path(sys.argv[1])
    paths = tree_paths(root)
    missing = [n for n in named_paths((root / "docs/architecture.md").read_text()) if not exists(n, paths)]
    for name in missing:
        print("docs/architecture.md names a path that does not exist:", name)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
