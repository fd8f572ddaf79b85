#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check-man.py PAGE PROGRAM NAME [COMMAND ...]

Fails unless the rendered manual PAGE says everything that `NAME [COMMAND] --help` prints: each
usage line, each paragraph of the description, and each option with its description, word for
word (line breaks and indentation aside). PROGRAM runs under the name NAME, as it would from the
PATH; after the program's own help, each COMMAND ("user add") is asked for its help."""
import re
import subprocess
import sys


def words(text):
    return " ".join(text.split())


def help_items(text):
    items = []
    for paragraph in re.split(r"\n\s*\n", text.strip("\n")):
        in_list = False
        prose = []
        option = None

        def flush():
            nonlocal prose, option
            if prose:
                items.append(words(" ".join(prose)))
            if option:
                items.append(words(" ".join(option)))
            prose, option = [], None

        in_usage = False
        for line in paragraph.split("\n"):
            stripped = line.strip()
            if not line.startswith("Usage: ") and not line.startswith(" "):
                in_usage = False
            if line.startswith("Usage: "):
                flush()
                items.append(words(line[len("Usage: "):]))
                in_usage = True
            elif in_usage and line.startswith(" ") and not stripped.startswith("-"):
                # A long usage goes on, indented, on the next lines.
                items[-1] = words(items[-1] + " " + stripped)
            elif re.fullmatch(r"[A-Z][\w ]*:", stripped):
                flush()
                # A list of commands repeats their own usage lines, checked with their help.
                in_list = stripped == "Commands:"
            elif in_list:
                continue
            elif line.startswith(" ") and stripped.startswith("-"):
                flush()
                # "  --data DIR   data folder ...": the option, then its description.
                option = re.split(r"\s{2,}", stripped, maxsplit=1)
            elif option and line.startswith(" "):
                option.append(stripped)
            else:
                if option:
                    flush()
                prose.append(stripped)
        flush()
    return [item for item in items if item]


def main():
    page, program, name, *commands = sys.argv[1:]
    rendered = subprocess.run(
        ["groff", "-man", "-Tascii", "-rLL=2000n", "-rHY=0", "-P", "-cbou", page],
        check=True, capture_output=True, text=True).stdout
    manual = words(rendered)
    missing = []
    for command in [""] + commands:
        args = [name] + command.split() + ["--help"]
        result = subprocess.run(args, executable=program, capture_output=True, text=True)
        if result.returncode != 0 or not result.stdout.strip():
            missing.append(f"'{' '.join(args)}' failed with {result.returncode}: {result.stderr}")
            continue
        for item in help_items(result.stdout):
            if item not in manual:
                missing.append(f"'{' '.join(args)}' says, but {page} does not: {item}")
    for line in missing:
        print(line)
    print(f"{page}: {'differs from --help' if missing else 'says what --help says'}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
