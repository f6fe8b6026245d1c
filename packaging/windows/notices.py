#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""Writes THIRD-PARTY-NOTICES.txt for orvane.exe from what the static Qt was built from.

    notices.py collect QT_SOURCE_DIR QT_NOTICES_DIR
    notices.py QT_NOTICES_DIR OUT_FILE COPYRIGHT_FILE...

The first form copies from the Qt source what the second needs: every qt_attribution.json with
the licence files it names, and the LICENSES folder.

QT_NOTICES_DIR holds, as the Windows build keeps them beside its static Qt: the qt_attribution.json
files of the Qt source with the licence files they name (at their places in the source tree),
used-files.txt (every source and header file the Qt build compiled or included, relative to the
source root) and the source's LICENSES folder. A component is listed when a file of its folder
(or, where its attribution names its files, one of those) was used. Each COPYRIGHT_FILE is a
Debian copyright file of a runtime part that is linked in as well (mingw-w64, GCC's runtime).
"""
import json
import pathlib
import shutil
import sys


def attributions(root):
    for path in sorted(root.rglob("qt_attribution.json")):
        entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            yield path.parent, entry


def used(folder, entry, used_files, root):
    relative = folder.relative_to(root).as_posix() + "/"
    files = entry.get("Files")
    if files:
        names = [name.strip() for name in files.replace(",", " ").split()]
        return any(relative + name in used_files for name in names)
    return any(name.startswith(relative) for name in used_files)


def licence_names(entry):
    return entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])


def licence_texts(folder, entry):
    for name in licence_names(entry):
        yield (folder / name).read_text(encoding="utf-8", errors="replace").strip()


def collect(source, target):
    for folder, entry in attributions(source):
        relative = folder.relative_to(source)
        for name in ["qt_attribution.json"] + licence_names(entry):
            origin = folder / name
            if origin.is_file():
                copy = (target / relative / name).resolve()
                copy.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(origin, copy)
    shutil.copytree(source / "LICENSES", target / "LICENSES", dirs_exist_ok=True)


def main():
    if sys.argv[1] == "collect":
        collect(pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]))
        return
    root = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2])
    used_files = set((root / "used-files.txt").read_text(encoding="utf-8").split())
    rule = "=" * 78
    parts = [
        "Third-party notices for orvane.exe\n"
        "\n"
        "orvane.exe links the Qt libraries (Qt Core, Qt Gui, Qt Widgets and the Windows\n"
        "platform plugin and styles) statically, under the GNU Lesser General Public License\n"
        "version 3 (licenses/LGPL-3.0-only.txt, which builds on licenses/GPL-3.0-only.txt),\n"
        "together with the third-party code below that Qt bundles, and the runtime of the\n"
        "mingw-w64 toolchain. Each is listed with its version, copyright and licence text.\n"
        "README.txt says where the Corresponding Source is and how to relink the program with\n"
        "a changed Qt.\n"
    ]
    for folder, entry in attributions(root):
        if not used(folder, entry, used_files, root):
            continue
        name = entry.get("Name", folder.name)
        if entry.get("Id") and entry["Id"].lower() not in name.lower():
            name += " (" + entry["Id"] + ")"
        lines = [rule, name]
        if entry.get("Version"):
            lines.append("Version: " + str(entry["Version"]))
        lines.append("Licence: " + entry.get("LicenseId", entry.get("License", "see below")))
        lines.append("In the Qt source: " + folder.relative_to(root).as_posix())
        lines.append("")
        lines.append(entry.get("Copyright", "").strip())
        for text in licence_texts(folder, entry):
            lines += ["", text]
        parts.append("\n".join(lines) + "\n")
    for path in sys.argv[3:]:
        parts.append(rule + "\n" + "Runtime: " + pathlib.Path(path).parent.name + "\n\n" +
                     pathlib.Path(path).read_text(encoding="utf-8").strip() + "\n")
    out.write_text("\n".join(parts).replace("\n", "\r\n"), encoding="utf-8", newline="")


if __name__ == "__main__":
    main()
