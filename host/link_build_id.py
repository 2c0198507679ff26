#!/usr/bin/env python3
"""Links a module's separate debug file under FOLDER/.build-id/, where a
debugger looks for it by the module's build id:

    link_build_id.py MODULE DEBUG_FILE FOLDER

makes FOLDER/.build-id/xx/yyyy.debug (xx the first byte of the build id in
hex, yyyy the rest) a symbolic link to DEBUG_FILE. A module without a build
id gets no link.
"""

import os
import struct
import sys

PT_NOTE = 4
NT_GNU_BUILD_ID = 3


def build_id(path):
    with open(path, "rb") as module:
        data = module.read()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        return None  # only 64-bit little-endian objects are built here
    phoff, = struct.unpack_from("<Q", data, 0x20)
    phentsize, phnum = struct.unpack_from("<HH", data, 0x36)
    for i in range(phnum):
        kind, _, offset, _, _, size = struct.unpack_from("<IIQQQQ", data, phoff + i * phentsize)
        if kind != PT_NOTE:
            continue
        at, end = offset, offset + size
        while at + 12 <= end:
            namesz, descsz, note = struct.unpack_from("<III", data, at)
            name_at = at + 12
            desc_at = name_at + ((namesz + 3) & ~3)
            if note == NT_GNU_BUILD_ID and data[name_at:name_at + namesz] == b"GNU\0":
                return data[desc_at:desc_at + descsz].hex()
            at = desc_at + ((descsz + 3) & ~3)
    return None


def main():
    module, debug_file, folder = sys.argv[1:4]
    ident = build_id(module)
    if not ident or len(ident) < 4:
        return
    where = os.path.join(folder, ".build-id", ident[:2])
    os.makedirs(where, exist_ok=True)
    link = os.path.join(where, ident[2:] + ".debug")
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(os.path.abspath(debug_file), link)


if __name__ == "__main__":
    main()
