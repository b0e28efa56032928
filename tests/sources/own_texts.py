"""Checks the texts the program adds beyond the language libraries' numbers.

A number that the program asks for and the English library does not hold is the program's own,
unless the original built-in table holds it too. Each own text stands in English, German and
Romanian with the same placeholders and line breaks, and lies above the original built-in
table's numbers, which may stand for other texts in the libraries users have installed."""

import pathlib
import re
import sys

# The original built-in table runs to this number; what it holds beyond the English library
# (or words apart from it) is answered in English in every language.
ORIGINAL_TOP = 3766
ORIGINAL_ONLY = {1688, 1909, 2973, 3096, 3316, 3400, 3621, 3622, 3623, 3624, 3625, 3698, 3699, 3765}
NOT_PROGRAM = {"tests", "bench", "fuzz", "build", "langlib", "docs", "scripts", "cmake"}
OWN_TABLES = ("builtin_en.tsv", "builtin_de.tsv", "builtin_ro.tsv")


def read_table(path):
    table = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line:
            number, _, text = line.partition("\t")
            table[int(number)] = text
    return table


def used_numbers(root):
    """Numbers passed to LangText, as literals or as named constants of the same file."""
    used = {}
    for path in root.rglob("*.[ch]*"):
        relative = path.relative_to(root)
        if relative.parts[0] in NOT_PROGRAM or relative.parts[0].startswith((".", "build")):
            continue
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number in re.findall(r"LangText\((\d+)\)", text):
            used.setdefault(int(number), relative.as_posix())
        for name, number in re.findall(r"constexpr int (\w+) = (\d+);", text):
            if re.search(r"LangText\(" + name + r"\)", text):
                used.setdefault(int(number), relative.as_posix())
    return used


def marks(text):
    return re.findall(r"%[sd%]|\|", text)


def main(root):
    root = pathlib.Path(root)
    library = {}
    for path in sorted((root / "langlib/texts").glob("eng_[0-9]*.tsv")):
        library.update(read_table(path))  # a number held empty is the library's all the same
    english, german, romanian = (read_table(root / "startup/texts" / name) for name in OWN_TABLES)
    own = {n: f"startup/texts/{OWN_TABLES[0]}" for n in english if n not in ORIGINAL_ONLY}
    own.update(used_numbers(root))
    faults = []
    for number, where in sorted(own.items()):
        if number in library or number in ORIGINAL_ONLY:
            continue
        if number <= ORIGINAL_TOP:
            faults.append(f"{where}: text {number} lies among the original built-in table's numbers")
        for language, table in (("English", english), ("German", german), ("Romanian", romanian)):
            if not table.get(number):
                faults.append(f"{where}: text {number} has no {language} text")
            elif english.get(number) and marks(table[number]) != marks(english[number]):
                faults.append(f"text {number}: the {language} placeholders differ from the English ones")
    for language, table in (("German", german), ("Romanian", romanian)):
        faults += [f"text {n}: {language} without an English text" for n in table if n not in english]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
