#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""Writes THIRD-PARTY-NOTICES.txt for orvane.exe from what its link used.

    notices.py collect QT_SOURCE_DIR QT_BUILD_DIR QT_NOTICES_DIR
    notices.py check QT_NOTICES_DIR
    notices.py write QT_NOTICES_DIR LINK_MAP OUT_FILE PART...
    notices.py expect QT_NOTICES_DIR LINK_MAP

collect, run once beside the Qt build, keeps what the others need in QT_NOTICES_DIR: every
qt_attribution.json of the source with the licence files it names (at their places in the source
tree), the source's LICENSES folder, used-files.txt (every file the build compiled or included,
relative to the source root) and objects.txt (for each object file, the files it was compiled
from that carry a notice of their own: third-party code, and Qt's own files under a licence other
than the LGPL). check says whether QT_NOTICES_DIR holds all of that.

write reads the link map of orvane.exe (ld's -Map): every archive member and object it pulled
in. A component is listed when an object the link used was compiled from one of its files, or,
for Qt's attributions, when the Qt build used a file of its folder (or, where its attribution
names its files, one of those). Qt's own files under another licence (the Windows entry point's
BSD-3-Clause) are listed by library; libstdc++'s floating-point conversions (fast_float, Ryu) from
the texts in runtime/. Each PART is KIND:PACKAGE:COPYRIGHT_FILE, a Debian copyright file of a
package whose code is in the program as well (the mingw-w64 and GCC runtimes), listed with that
package's version. expect prints the title of every component the
link map says needs a notice, one a line.
"""
import json
import os
import pathlib
import re
import subprocess
import sys

# Files that a compiled file was generated from, where the attribution names the original: the
# web gradients table in qbrush.cpp is made from webgradients.css by util/gradientgen.
GENERATED_FROM = {"src/gui/painting/webgradients.cpp": "util/gradientgen/webgradients.css"}
# Where an attribution's licence field leaves out what its licence text says.
LICENCE_FIELDS = {"pcre2": "BSD-3-Clause WITH PCRE2-exception"}
# The pieces of libstdc++ with notices of their own, by archive member.
LIBSTDCXX_PARTS = {"floating_from_chars.o": "fast_float.txt", "floating_to_chars.o": "ryu.txt"}
# Qt's own licence; a file offered under it needs no notice beyond Qt's.
QT_LICENCE = "LGPL-3.0-only"
RULE = "=" * 78
HERE = pathlib.Path(__file__).resolve().parent


def attributions(root):
    for path in sorted(root.rglob("qt_attribution.json")):
        entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            yield path.parent, entry


def named_files(folder, entry, root):
    files = entry.get("Files")
    if not files:
        return None
    relative = folder.relative_to(root).as_posix() + "/"
    return {relative + name.strip() for name in files.replace(",", " ").split()}


def covers(folder, entry, root, files):
    """Whether any of files belongs to the attribution."""
    named = named_files(folder, entry, root)
    if named is not None:
        return bool(named & files)
    relative = folder.relative_to(root).as_posix() + "/"
    return any(name.startswith(relative) for name in files)


def licence_names(entry):
    return entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])


def header_of(path):
    """A source file's licence expression and copyright line, from its first lines."""
    spdx = copyright = ""
    try:
        with open(path, encoding="utf-8", errors="replace") as text:
            for _, line in zip(range(12), text):
                found = re.search(r"SPDX-License-Identifier:\s*(.+?)\s*(\*/)?$", line)
                spdx = spdx or (found.group(1) if found else "")
                found = re.search(r"(Copyright .+?)\s*(\*/)?$", line)
                copyright = copyright or (found.group(1) if found else "")
    except OSError:
        pass
    return spdx, copyright


def is_cmake_file(name):
    """CMake's own files (.cmake.conf, the version; CMakeLists.txt; modules): no code of the
    program. A rule that runs CMake names one of them first only as the configure happened to
    read them, so they are left out of the files the build used."""
    base = pathlib.PurePosixPath(name).name
    return base in (".cmake.conf", "CMakeLists.txt") or base.endswith((".cmake", ".cmake.in"))


def build_inputs(source, build):
    """Every object of the Qt build with the source files it was compiled from."""
    source = source.resolve()

    def relative(name):
        path = pathlib.Path(os.path.normpath(build / name))
        try:
            return path.relative_to(source).as_posix()
        except ValueError:
            return None

    objects = {}
    for command in json.loads(subprocess.run(["ninja", "-C", str(build), "-t", "compdb"],
                                             check=True, capture_output=True, text=True).stdout):
        file = relative(pathlib.Path(command["directory"]) / command["file"])
        if file and command.get("output") and not is_cmake_file(file):
            objects.setdefault(pathlib.Path(command["output"]).name, set()).add(file)
    current = None
    deps = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    for line in deps.splitlines():
        if line and not line[0].isspace():
            # Objects only: the steps that generate files (moc's, the CMake rerun) list CMake's
            # files too, and only where the build happened to run them.
            output = pathlib.Path(line.split(":")[0]).name
            current = (objects.setdefault(output, set()) if output.endswith((".obj", ".o"))
                       else None)
        elif line.strip() and current is not None:
            file = relative(line.strip())
            # CMake's own files are no code of the program (see is_cmake_file).
            if file and not is_cmake_file(file):
                current.add(file)
    for files in objects.values():
        files |= {GENERATED_FROM[name] for name in files if name in GENERATED_FROM}
    return objects


def collect(source, build, target):
    for folder, entry in attributions(source):
        relative = folder.relative_to(source)
        for name in ["qt_attribution.json"] + licence_names(entry):
            origin = folder / name
            if origin.is_file():
                copy = (target / relative / name).resolve()
                copy.parent.mkdir(parents=True, exist_ok=True)
                copy.write_bytes(origin.read_bytes())
    licences = target / "LICENSES"
    licences.mkdir(parents=True, exist_ok=True)
    for text in sorted((source / "LICENSES").iterdir()):
        (licences / text.name).write_bytes(text.read_bytes())

    objects = build_inputs(source, build)
    used = set().union(*objects.values())
    (target / "used-files.txt").write_text("".join(f + "\n" for f in sorted(used)),
                                           encoding="utf-8")
    entries = list(attributions(source))
    notable = {}
    for file in used:
        if any(covers(folder, entry, source, {file}) for folder, entry in entries):
            notable[file] = "\t"
        else:
            spdx, copyright = header_of(source / file)
            if spdx and QT_LICENCE not in spdx:
                notable[file] = spdx + "\t" + copyright
    lines = sorted(f"{member}\t{file}\t{notable[file]}\n" for member, files in objects.items()
                   for file in files if file in notable)
    (target / "objects.txt").write_text("".join(lines), encoding="utf-8")


def check(root):
    """What a release needs from root and root lacks, one a line."""
    missing = [name for name in ("used-files.txt", "objects.txt", "LICENSES/LGPL-3.0-only.txt",
                                 "LICENSES/GPL-3.0-only.txt") if not (root / name).is_file()]
    for folder, entry in attributions(root):
        missing += [str((folder / name).relative_to(root)) for name in licence_names(entry)
                    if not (folder / name).is_file()]
    return missing


def linked_members(link_map):
    """(archive, member) for every archive member and object file the link pulled in."""
    text = link_map.read_text(encoding="utf-8", errors="replace")
    members = set(re.findall(r"([^\s()]+\.a)\(([^\s()]+)\)", text))
    members |= {("", pathlib.Path(path).name) for path in re.findall(r"^LOAD (\S+)", text, re.M)}
    return {(pathlib.Path(archive).name, pathlib.Path(member).name) for archive, member in members}


def library_title(archive):
    stem = re.sub(r"^lib|\.a$", "", archive)
    return "Qt " + (stem[len("Qt6"):] if stem.startswith("Qt6") else stem + " plugin")


def components(root, link_map):
    """What needs a notice: Qt's attributions, Qt's own files under another licence by library
    and licence, and libstdc++'s parts, each as (title, entry)."""
    members = linked_members(link_map)
    by_member = {}
    for line in (root / "objects.txt").read_text(encoding="utf-8").splitlines():
        member, file, spdx, copyright = line.split("\t")
        by_member.setdefault(member, []).append((file, spdx, copyright))
    linked_files = set()
    own = {}
    for archive, member in sorted(members):
        for file, spdx, copyright in by_member.get(member, []):
            linked_files.add(file)
            if spdx:
                own.setdefault((library_title(archive or member), spdx), set()).add(
                    (file, copyright))
    used_files = set((root / "used-files.txt").read_text(encoding="utf-8").split())
    found = []
    for folder, entry in attributions(root):
        if covers(folder, entry, root, used_files) or covers(folder, entry, root, linked_files):
            found.append((title_of(folder, entry), ("attribution", folder, entry)))
    for (title, spdx), files in sorted(own.items()):
        found.append((title, ("own", spdx, sorted(files))))
    for archive, member in sorted(members):
        if archive == "libstdc++.a" and member in LIBSTDCXX_PARTS:
            text = (HERE / "runtime" / LIBSTDCXX_PARTS[member]).read_text(encoding="utf-8")
            found.append((text.splitlines()[0].split(": ", 1)[1], ("text", text)))
    return found


def title_of(folder, entry):
    name = entry.get("Name", folder.name)
    if entry.get("Id") and entry["Id"].lower() not in name.lower():
        name += " (" + entry["Id"] + ")"
    return name


def attribution_notice(root, folder, entry):
    lines = []
    if entry.get("Version"):
        lines.append("Version: " + str(entry["Version"]))
    licence = LICENCE_FIELDS.get(entry.get("Id"), entry.get("LicenseId", entry.get("License")))
    lines.append("Licence: " + (licence or "see below"))
    lines.append("In the Qt source: " + folder.relative_to(root).as_posix())
    copyright = entry.get("Copyright", "").strip()
    lines += ["", copyright]
    years = re.findall(r"\b(?:19|20)\d\d\b", copyright)
    for name in licence_names(entry):
        text = (folder / name).read_text(encoding="utf-8", errors="replace").strip()
        # FreeType's licence asks for its credit line with the year of the code used.
        if years:
            text = text.replace("copyright © <year> The FreeType",
                                "copyright © " + max(years) + " The FreeType")
        lines += ["", text]
    return lines


def own_notice(root, spdx, files):
    copyrights = sorted({copyright for _, copyright in files if copyright})
    lines = ["Licence: " + spdx, "Files of the Qt source: " + ", ".join(f for f, _ in files)]
    for licence in re.findall(r"[A-Za-z0-9.+-]+", spdx):
        if licence not in ("OR", "AND", "WITH") and not licence.startswith("LicenseRef-"):
            path = root / "LICENSES" / (licence + ".txt")
            if path.is_file():
                # The licence files are SPDX's templates: their copyright line is the files'.
                text = path.read_text(encoding="utf-8", errors="replace").strip()
                text = re.sub(r"^Copyright \(c\) <year> <owner>\.?\n", "", text).strip()
                lines += [""] + copyrights + ["", text]
    return lines


def package_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                            capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else "unknown"


def qt_header(root):
    version_file = root.parent / "qt-version.txt"
    debian = version_file.read_text(encoding="utf-8").strip() if version_file.is_file() else ""
    upstream = re.sub(r"^\d+:|[+~-].*$", "", debian)
    built = (f"Qt {upstream} (Debian's source package qt6-base {debian})" if debian else
             "Qt (built from a changed source)")
    return (
        "Third-party notices for orvane.exe\n"
        "\n"
        f"orvane.exe links {built}:\n"
        "Qt Core, Qt Gui, Qt Widgets and the Windows platform plugin and styles, statically,\n"
        "under the GNU Lesser General Public License version 3\n"
        "(licenses/LGPL-3.0-only.txt, which builds on licenses/GPL-3.0-only.txt).\n"
        "Copyright (C) 2016-2022 The Qt Company Ltd. and other contributors.\n"
        "\n"
        "With it come the third-party code below that Qt bundles, the parts of Qt under other\n"
        "licences and the runtime of the mingw-w64 toolchain, each listed with its version,\n"
        "copyright and licence text. README.txt says where the Corresponding Source is and how\n"
        "to rebuild and relink the program with a changed Qt.\n")


def write(root, link_map, out, parts):
    notices = [qt_header(root)]
    for title, (kind, *rest) in components(root, link_map):
        if kind == "attribution":
            lines = attribution_notice(root, *rest)
        elif kind == "own":
            lines = own_notice(root, *rest)
        else:
            lines = rest[0].strip().splitlines()[1:]
        notices.append("\n".join([RULE, title] + lines) + "\n")
    for part in parts:
        kind, package, path = part.split(":", 2)
        notices.append(f"{RULE}\n{kind}: {package}\nVersion: {package_version(package)}\n\n" +
                       pathlib.Path(path).read_text(encoding="utf-8").strip() + "\n")
    text = "\n".join(notices).replace("\ufeff", "")
    out.write_text(text.replace("\n", "\r\n"), encoding="utf-8", newline="")


def main():
    command, *args = sys.argv[1:]
    if command == "collect":
        collect(pathlib.Path(args[0]), pathlib.Path(args[1]), pathlib.Path(args[2]))
    elif command == "check":
        missing = check(pathlib.Path(args[0]))
        print("".join(name + "\n" for name in missing), end="")
        sys.exit(1 if missing else 0)
    elif command == "write":
        write(pathlib.Path(args[0]), pathlib.Path(args[1]), pathlib.Path(args[2]), args[3:])
    elif command == "expect":
        for title, _ in components(pathlib.Path(args[0]), pathlib.Path(args[1])):
            print(title)
    else:
        sys.exit(f"notices.py: unknown command {command}")


if __name__ == "__main__":
    main()
