#!/usr/bin/python3
"""Writes the numbering-plan tables phone_plan/countries.tsv and phone_plan/areas.tsv.

Run once by hand with Debian's python3-phonenumbers and iso-codes installed; the build reads only
the committed output. Calling codes come from the phone-number metadata, the German area codes and
places from its German geocoding data, the German country names from iso-codes' ISO 3166-1
translation; the rows in OVERRIDES win over all of them.
"""

import gettext
import json
import pathlib
import re

import phonenumbers
from phonenumbers.geodata import GEOCODE_DATA

HERE = pathlib.Path(__file__).resolve().parent
ISO_3166 = pathlib.Path("/usr/share/iso-codes/json/iso_3166-1.json")

# Calling codes without a region of their own, and regions outside ISO 3166-1.
CODE_NAMES = {
    "001": "USA und Kanada",
    "007": "GUS (Russische Föderation)",
    "00800": "Kostenlos international",
    "00808": "Gebührenteilung international",
    "00870": "Inmarsat",
    "00871": "Atlantischer Ozean (Ost)",
    "00872": "Pazifischer Ozean",
    "00873": "Indischer Ozean",
    "00874": "Atlantischer Ozean (West)",
    "00878": "Persönliche Rufnummern international",
    "00881": "Satellitentelefon (global)",
    "00882": "Internationale Netze",
    "00883": "Internationale Netze",
    "00888": "Humanitäre Hilfe international",
    "00979": "Premium-Rate Dienst international",
    "0067210": "Davis (Antarktis)",
    "0067211": "Mawson (Antarktis)",
    "0067212": "Casey (Antarktis)",
    "0067213": "Macquarie (Antarktis)",
}
REGION_NAMES = {"AC": "Ascension", "TA": "Tristan da Cunha", "XK": "Kosovo"}

# Area codes whose place the geocoding data names otherwise, or shares with a second place.
AREA_OVERRIDES = {"69": ["Frankfurt a.Main"], "208": ["Mülheim a. d. Ruhr", "Oberhausen Rheinland"]}


def german_region_names():
    german = gettext.translation("iso_3166-1", languages=["de"])
    entries = json.loads(ISO_3166.read_text(encoding="utf-8"))["3166-1"]
    names = {e["alpha_2"]: german.gettext(e["name"]) for e in entries}
    names.update(REGION_NAMES)
    return names


def expand_leading_digits(pattern):
    """The three-digit area codes a NANP region's leading-digits pattern stands for."""
    codes = []
    for alternative in pattern.split("|"):
        prefixes = [""]
        for part in re.findall(r"\[[0-9]+\]|[0-9]", alternative):
            digits = part.strip("[]")
            prefixes = [p + d for p in prefixes for d in digits]
        codes += [p for p in prefixes if len(p) == 3]
    return codes


def countries():
    names = german_region_names()
    rows = dict(CODE_NAMES)
    for code, regions in phonenumbers.COUNTRY_CODE_TO_REGION_CODE.items():
        if code == 1:
            for region in regions:
                meta = phonenumbers.PhoneMetadata.metadata_for_region(region)
                for area in expand_leading_digits(meta.leading_digits or ""):
                    rows.setdefault("001" + area, names[region])
            continue
        prefix = "00" + str(code)
        if regions[0] != "001":
            rows.setdefault(prefix, names[regions[0]])
    return sorted(rows.items())


def areas():
    rows = []
    for prefix, places in GEOCODE_DATA.items():
        code = prefix[2:]
        if prefix.startswith("49") and code[:1] in "23456789" and code not in AREA_OVERRIDES:
            rows.append((code, places["de"]))
    for code, places in AREA_OVERRIDES.items():
        rows += [(code, place) for place in places]
    # A stable sort keeps the overrides' order within one code.
    return sorted(rows, key=lambda row: row[0])


def write(name, rows):
    lines = ["\t".join(row) for row in rows]
    (HERE / "phone_plan" / name).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write("countries.tsv", countries())
    write("areas.tsv", areas())
