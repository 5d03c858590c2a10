#!/usr/bin/env python3
"""Finds file-local names that two .cpp files of one unity group both define.

A unity build compiles several .cpp files of a folder as one translation unit
(cmake/unity.cmake). Names local to a file (anonymous namespace, `static`,
namespace-scope `const`) then meet the other files' names. The same name with
the same signature fails to compile, but overloads (`f(int)` here, `f(float)`
there) compile and a call can silently reach the other file's function. This
check holds every file-local name unique within its folder's group, whichever
batch the file falls in, so batches can move without surprises.

    unity_names.py BUILD_DIR        every unity group CMake generated there
    unity_names.py --files A B...   the given files as one group

Exits 1 and prints one line per clash, 0 when there is none.
"""
import pathlib
import re
import sys

IDENT = re.compile(r"[A-Za-z_]\w*")
# Found by argument-dependent lookup, so each file's overload takes its own types.
CUSTOMIZATION_POINTS = {"PrintTo", "swap"}
TYPE_HEAD = re.compile(r"^(?:template\s*<.*>\s*)?(struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)")


def strip_code(text):
    """Blanks comments, string and character literals and preprocessor lines,
    keeping line breaks so positions still map to lines."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]{0,16})\(', text[i:i + 24]) if c in "uULR" else None
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        if c == "\n":
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        i += 1
    return "".join(out)


def declared_name(head):
    """The name a namespace-scope declaration defines, and whether it is a
    function, or None for what defines nothing we track."""
    head = re.sub(r"\s+", " ", head).strip()
    head = re.sub(r"\[\[.*?\]\] ?", "", head)
    head = re.sub(r"^template ?<.*?> ?(?=[A-Za-z_])", "", head)
    if not head or head.startswith(("using ", "typedef ", "friend ", "extern ", "static_assert", "namespace")):
        return None
    m = TYPE_HEAD.match(head)
    if m:
        return m.group(2), "type"
    depth, cut = 0, None
    for k, ch in enumerate(head):
        if ch in "<":
            depth += 1
        elif ch in ">":
            depth = max(0, depth - 1)
        elif depth == 0 and ch in "(=[{":
            cut = k
            break
    if cut is None:
        return None
    before = head[:cut].rstrip()
    if "operator" in before.split("::")[-1]:
        return None
    names = IDENT.findall(before)
    if not names:
        return None
    name = names[-1]
    if name in CUSTOMIZATION_POINTS or name.isupper() or "::" in before.split(" ")[-1]:
        return None  # a macro (TEST, INSTANTIATE_...) or a member defined out of line
    return name, "function" if head[cut] == "(" else "variable"


def local_names(path):
    """(qualified name, kind, line) for each file-local definition."""
    text = strip_code(pathlib.Path(path).read_text(encoding="utf-8", errors="replace"))
    found = []
    stack = []  # one entry per open brace: namespace name, "" for anonymous, None for any other block
    head_start = 0
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        in_namespace_scope = all(s is not None for s in stack)
        if c == "{":
            head = text[head_start:i]
            ns = re.search(r"\bnamespace\s*([\w:]*)\s*$", head)
            if in_namespace_scope and ns:
                stack.extend(ns.group(1).split("::") if ns.group(1) else [""])
            else:
                if in_namespace_scope:
                    record(found, stack, head, text, head_start)
                stack.append(None)
            head_start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            head_start = i + 1
        elif c == ";":
            if in_namespace_scope:
                record(found, stack, text[head_start:i], text, head_start, definition=False)
            head_start = i + 1
        i += 1
    return found


def record(found, stack, head, text, head_start, definition=True):
    stripped = head.strip()
    if not stripped:
        return
    named = declared_name(stripped)
    if not named:
        return
    name, kind = named
    if not definition and kind == "function":
        return  # a declaration; the definition is what counts
    if not definition and kind == "type":
        return  # a forward declaration
    words = set(IDENT.findall(stripped.split("(")[0].split("=")[0]))
    anonymous = "" in stack
    internal = anonymous or "static" in words or (
        kind == "variable" and words & {"const", "constexpr"} and not words & {"inline", "extern"})
    if not internal:
        return
    scope = "::".join(s for s in stack if s)
    line = text.count("\n", 0, head_start + (len(head) - len(head.lstrip()))) + 1
    found.append((f"{scope}::{name}" if scope else name, kind, line))


def clashes(files):
    seen = {}
    out = []
    for path in files:
        for name, kind, line in local_names(path):
            first = seen.get(name)
            if first and first[0] != path:
                out.append(f"{first[0]}:{first[1]} and {path}:{line} both define file-local `{name}`")
            elif not first:
                seen[name] = (path, line)
    return out


def unity_groups(build_dir):
    groups = {}
    for unity in sorted(pathlib.Path(build_dir).rglob("Unity/unity_*_cxx.cxx")):
        key = (unity.parent.parent, re.sub(r"_\d+_cxx\.cxx$", "", unity.name))
        sources = re.findall(r'^#include "(.+\.cpp)"', unity.read_text(), re.M)
        groups.setdefault(key, []).extend(sources)
    return groups


def main(argv):
    if len(argv) >= 2 and argv[0] == "--files":
        groups = {("", "files"): argv[1:]}
    elif len(argv) == 1:
        groups = unity_groups(argv[0])
        if not groups:
            print(f"unity_names: no unity files under {argv[0]}", file=sys.stderr)
            return 2
    else:
        print(__doc__, file=sys.stderr)
        return 2
    problems = []
    for (_, group), files in sorted(groups.items()):
        problems += [f"{group}: {p}" for p in clashes(files)]
    for p in problems:
        print(p)
    if problems:
        print("Files of one folder share a translation unit in the unity build: "
              "rename one of each pair (README.md, Unity builds).")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
