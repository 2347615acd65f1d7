#!/usr/bin/env python3
"""Runs a test command and fails it on any memory leak that its processes report, but those
that others' libraries make of their own: a leak passes only where every frame of its
allocation's stack, past the allocator's own, lies in the libraries of one entry of
leaks.supp. A leak with a frame of the program's, or of any other library, still fails, and
its stack is printed.

LeakSanitizer follows a stack by its frame pointers, which the program keeps and most of
others' libraries do not: where it could not follow a stack past the allocator at all, the
allocation was made by code without them, not the program's, and the leak passes. Valgrind
follows every frame, and holds the same leaks to leaks.supp in the memcheck tests.

Usage: leaks.py valgrind COMMAND [ARGUMENT...]   COMMAND under valgrind's memcheck, which
                                                  also fails on any other error it finds
       leaks.py sanitizer COMMAND [ARGUMENT...]  COMMAND and every process it starts, built
                                                  with LeakSanitizer (AddressSanitizer's)
The command's own status comes first: a test that fails, fails."""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def entries():
    """Each entry of leaks.supp, as the libraries it names."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'leaks.supp')
    with open(path, encoding='utf-8') as supp:
        return [line.split() for line in supp if line.strip() and not line.startswith('#')]


def lies_in(library, names):
    """Whether a frame's file, given as a path or a name, is one of the libraries named."""
    return library is not None and any(os.path.basename(library).startswith(name) for name in names)


def passes(frames, allowed, tool):
    """Whether a leak, as the files of its frames past the allocator's, is a library's own."""
    if not frames:
        return tool == 'sanitizer'
    return any(all(lies_in(frame, names) for frame in frames) for names in allowed)


def valgrind_leaks(folder):
    """Each definite leak in the XML valgrind wrote, as (the files of its frames past the
    allocator's, its description with its stack)."""
    for name in sorted(os.listdir(folder)):
        for error in ElementTree.parse(os.path.join(folder, name)).getroot().iter('error'):
            if error.findtext('kind') != 'Leak_DefinitelyLost':
                continue
            stack = [(frame.findtext('obj'), frame.findtext('fn') or '???')
                     for frame in error.find('stack').iter('frame')]
            while stack and stack[0][0] and 'vgpreload_memcheck' in stack[0][0]:
                stack.pop(0)
            text = error.find('xwhat').findtext('text') + ''.join(
                f'\n    in {fn} ({obj})' for obj, fn in stack)
            yield [obj for obj, _ in stack], text


# A frame of LeakSanitizer's report: "#3 0x7f... in function (/lib/libx.so.1+0x26af0)", or
# "#3 0x55... in function /path/file.cpp:12" where the frame has debugging information.
SANITIZER_FRAME = re.compile(r'^\s*#\d+ 0x[0-9a-f]+(?: in (?P<where>.*?))?(?: \((?P<file>[^()+]+)\+0x[0-9a-f]+\))?(?: \(BuildId: [0-9a-f]+\))?$')


def sanitizer_leaks(folder):
    """Each leak, direct or indirect, in the reports LeakSanitizer wrote, as (the files of its
    frames past the allocator's, where none stands for a frame of the program's own, and its
    description with its stack)."""
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as report:
            lines = report.read().splitlines()
        for at, line in enumerate(lines):
            if not re.match(r'^(Direct|Indirect) leak of ', line):
                continue
            frames, text = [], [line]
            for frame in lines[at + 1:]:
                found = SANITIZER_FRAME.match(frame)
                if not found:
                    break
                text.append(frame)
                allocator = re.search(r'libsanitizer|compiler-rt|/libasan\.so|/libclang_rt', frame)
                if not frames and allocator:
                    continue
                frames.append(found.group('file'))
            yield frames, '\n'.join(text)


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ('valgrind', 'sanitizer'):
        sys.exit(__doc__)
    tool, command = sys.argv[1], sys.argv[2:]
    allowed = entries()
    with tempfile.TemporaryDirectory(prefix='leaks.') as folder:
        environment = dict(os.environ)
        if tool == 'valgrind':
            command = ['valgrind', '--tool=memcheck', '--leak-check=full', '--show-leak-kinds=definite',
                       '--errors-for-leak-kinds=none', '--error-exitcode=1', '--xml=yes',
                       f'--xml-file={folder}/valgrind.%p.xml'] + command
        else:
            # Each process writes its report to a file of its own, where no redirection of
            # its output hides it, and leaves its status to the test.
            options = environment.get('LSAN_OPTIONS', '')
            environment['LSAN_OPTIONS'] = ':'.join(
                filter(None, [options, 'exitcode=0', f'log_path={folder}/sanitizer']))
        status = subprocess.run(command, env=environment).returncode
        leaks = list(valgrind_leaks(folder) if tool == 'valgrind' else sanitizer_leaks(folder))
        if tool == 'sanitizer' and status != 0:
            # What else the sanitizers reported went to the same files.
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as report:
                    sys.stderr.write(report.read())
    failing = [text for frames, text in leaks if not passes(frames, allowed, tool)]
    for text in failing:
        print(f'leaks.py: a leak that leaks.supp does not let pass:\n{text}\n', file=sys.stderr)
    passed = len(leaks) - len(failing)
    if passed:
        print(f'leaks.py: {passed} leak(s) of others\' libraries\' own, as leaks.supp names them')
    if status != 0:
        sys.exit(status)
    if failing:
        sys.exit(f'leaks.py: {len(failing)} leak(s)')


main()
