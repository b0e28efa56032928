#!/usr/bin/python3
"""Turns the text files of langlib/texts into C++ tables at build time.

library: the data of one language library, texts in the build's code page.
builtin: the program's built-in English table and nation names, in UTF-8.
own: the German and Romanian texts of the numbers the program adds itself, in UTF-8.

A text file that is missing leaves its table empty, so that a build works while
a translation is still on its way.
"""
import argparse
import os
import sys

RANGES = ((1000, 1999), (2000, 2999), (3000, None))
COUNTRY_SLOTS = 56

# Code page 1250 has only the cedilla forms of these letters.
COMMA_BELOW_TO_CEDILLA = str.maketrans({"\u0218": "\u015e", "\u0219": "\u015f",
                                         "\u021a": "\u0162", "\u021b": "\u0163"})


def read_rows(path):
    if not os.path.exists(path):
        return []
    rows = []
    with open(path, encoding="utf-8", newline="\n") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            key, sep, text = line.partition("\t")
            if not sep or "\t" in text:
                sys.exit(f"{path}:{number}: expected key<TAB>text")
            rows.append((key, text))
    return rows


def read_numbered(path):
    table = {}
    for key, text in read_rows(path):
        if not key.isdigit():
            sys.exit(f"{path}: key {key!r} is no number")
        table[int(key)] = text
    return table


def encoder(codepage):
    if codepage is None:
        return lambda text: text.encode("utf-8")

    def encode(text):
        try:
            return text.translate(COMMA_BELOW_TO_CEDILLA).encode(f"cp{codepage}")
        except UnicodeEncodeError as error:
            sys.exit(f"text {text!r} does not fit code page {codepage}: {error}")
    return encode


def literal(data):
    # Octal escapes end after three digits, so a following digit cannot join them.
    out = []
    for byte in data:
        ch = chr(byte)
        if ch in "\\\"?":
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F:
            out.append(ch)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def range_tables(texts, encode, prefix):
    lines = []
    for index, (first, last) in enumerate(RANGES):
        numbers = [n for n in texts if n >= first and (last is None or n <= last)]
        top = max(numbers, default=first - 1)
        entries = [literal(encode(texts[n])) if n in texts else "nullptr"
                   for n in range(first, top + 1)]
        lines.append(f"const char* const {prefix}{index}[] = {{")
        lines.extend(f"    {entry}," for entry in entries)
        lines.append("    nullptr};")
    lines.append(f"const TTextRange {prefix}Ranges[3] = {{")
    for index, (first, last) in enumerate(RANGES):
        lines.append(f"    {{{first}, sizeof({prefix}{index}) / sizeof(char*) - 1, {prefix}{index}}},")
    lines.append("};")
    return lines


def country_table(path, encode, name):
    countries = read_numbered(path)
    bad = [slot for slot in countries if slot >= COUNTRY_SLOTS]
    if bad:
        sys.exit(f"{path}: slots {bad} outside 0..{COUNTRY_SLOTS - 1}")
    lines = [f"const char* const {name}[{COUNTRY_SLOTS}] = {{"]
    lines.extend(f"    {literal(encode(countries.get(slot, '')))}," for slot in range(COUNTRY_SLOTS))
    lines.append("};")
    return lines


def read_texts(folder, lang):
    texts = {}
    for first, _ in RANGES:
        texts.update(read_numbered(os.path.join(folder, f"{lang}_{first}.tsv")))
    return texts


def flag_pixels(kind):
    """256 values 0x00BBGGRR; the flag fills 15 x 15, the 16th row and column are magenta."""
    def colour(x, y):
        if kind == "uk":
            return union_flag(x, y)
        if kind == "de":
            return ((0, 0, 0), (221, 0, 0), (255, 206, 0))[y // 5]
        if kind == "ro":
            return ((0, 43, 127), (252, 209, 22), (206, 17, 38))[x // 5]
        sys.exit(f"unknown flag {kind}")

    pixels = []
    for y in range(16):
        for x in range(16):
            if x == 15 or y == 15:
                pixels.append(0x00FF00FF)
                continue
            # A soft light from the top left.
            shade = 1.12 - 0.24 * (x + y) / 28
            r, g, b = (min(255, round(c * shade + 12 * (shade - 1))) for c in colour(x, y))
            r, g, b = (max(0, c) for c in (r, g, b))
            pixels.append((b << 16) | (g << 8) | r)
    return pixels


def union_flag(x, y):
    blue, white, red = (1, 33, 105), (255, 255, 255), (200, 16, 46)
    cx, cy = x - 7, y - 7
    if abs(cx) <= 0 or abs(cy) <= 0:
        return red
    if abs(cx) <= 1 or abs(cy) <= 1:
        return white
    if abs(abs(cx) - abs(cy)) == 0:
        return red
    if abs(abs(cx) - abs(cy)) <= 1:
        return white
    return blue


def write_library(args):
    encode = encoder(args.codepage)
    texts = read_texts(args.texts, args.lang)
    languages = read_rows(os.path.join(args.texts, f"{args.lang}_languages.tsv"))
    lines = ['#include "langlib/language_build.h"', "", "namespace qelm {", "namespace {", ""]
    lines += range_tables(texts, encode, "Texts")
    lines += country_table(os.path.join(args.texts, f"{args.lang}_countries.tsv"), encode, "Countries")
    lines.append("const TLanguageRow Languages[] = {")
    lines.extend(f"    {{{literal(code.encode('ascii'))}, {literal(encode(name))}}}," for code, name in languages)
    lines.append("    {nullptr, nullptr}};")
    lines.append("const std::uint32_t Flag[256] = {")
    pixels = flag_pixels(args.flag)
    lines.extend("    " + ", ".join(f"0x{p:08X}" for p in pixels[row * 16:row * 16 + 16]) + ","
                 for row in range(16))
    lines.append("};")
    lines += ["", "} // namespace", "", "const TLanguageBuild LanguageBuild = {",
              f"    {literal(encode(args.name))}, {args.id}, {args.charset}, {args.codepage},",
              f"    {'true' if args.escapes else 'false'}, TextsRanges, Countries, Languages,",
              f"    sizeof(Languages) / sizeof(TLanguageRow) - 1, Flag,", "};", "", "} // namespace qelm", ""]
    return lines


def write_builtin(args):
    encode = encoder(None)
    texts = read_texts(args.texts, "eng")
    # The program's own table holds a few texts beyond or apart from the English library.
    texts.update(read_numbered(args.extra))
    texts = {n: t for n, t in texts.items() if t}
    lines = ['#include "startup/english_texts_data.h"', "", "namespace qelm {", ""]
    lines += range_tables(texts, encode, "BuiltIn")
    lines += country_table(os.path.join(args.texts, "eng_countries.tsv"), encode, "BuiltInNations")
    lines += ["", "} // namespace qelm", ""]
    return lines


def write_own(args):
    lines = ['#include "startup/own_texts_data.h"', "", "namespace qelm {", ""]
    german = read_numbered(args.german)
    lines += range_tables({n: t for n, t in german.items() if t}, encoder(None), "OwnGerman")
    # Shown with the letters the Romanian library's code page gives its own texts.
    romanian = {n: t.translate(COMMA_BELOW_TO_CEDILLA) for n, t in read_numbered(args.romanian).items() if t}
    lines += range_tables(romanian, encoder(None), "OwnRomanian")
    lines += ["", "} // namespace qelm", ""]
    return lines


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="mode", required=True)
    lib = sub.add_parser("library")
    lib.add_argument("--lang", required=True)
    lib.add_argument("--name", required=True)
    lib.add_argument("--id", type=int, required=True)
    lib.add_argument("--charset", type=int, required=True)
    lib.add_argument("--codepage", type=int, required=True)
    lib.add_argument("--flag", required=True)
    lib.add_argument("--escapes", action="store_true")
    builtin = sub.add_parser("builtin")
    builtin.add_argument("--extra", required=True)
    for p in (lib, builtin):
        p.add_argument("--texts", required=True)
    own = sub.add_parser("own")
    own.add_argument("--german", required=True)
    own.add_argument("--romanian", required=True)
    for p in (lib, builtin, own):
        p.add_argument("--out", required=True)
    args = parser.parse_args()
    writers = {"library": write_library, "builtin": write_builtin, "own": write_own}
    lines = writers[args.mode](args)
    with open(args.out + ".tmp", "w", encoding="ascii") as f:
        f.write("\n".join(lines))
    os.replace(args.out + ".tmp", args.out)


if __name__ == "__main__":
    main()
