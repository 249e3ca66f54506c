#!/usr/bin/env python3
"""Writes src/base/cp932_table.cpp: the two-byte characters of code page 932 as the C
library's iconv reads them.

The game keeps its texts in code page 932. The table is written once from glibc's "CP932"
converter, so that a build whose C library has none (WebAssembly's) converts the same way;
src/base/sjis.cpp writes from it too, and tests/base/cp932_test.cpp compares both directions
with iconv on every input. To write it anew:
    scripts/make-cp932-table.py > src/base/cp932_table.cpp
"""

import ctypes
import ctypes.util
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t)]
FAILED = ctypes.c_size_t(-1).value


def converter(to, source):
    cd = libc.iconv_open(to.encode(), source.encode())
    if cd == ctypes.c_void_p(-1).value:
        sys.exit(f"iconv has no converter from {source} to {to}")

    def convert(data):
        """The converted bytes, or None when the input is not converted whole."""
        libc.iconv(cd, None, None, None, None)
        source_buffer = ctypes.create_string_buffer(data, len(data))
        source_pointer = ctypes.c_char_p(ctypes.addressof(source_buffer))
        source_left = ctypes.c_size_t(len(data))
        target_buffer = ctypes.create_string_buffer(64)
        target_pointer = ctypes.c_char_p(ctypes.addressof(target_buffer))
        target_left = ctypes.c_size_t(64)
        result = libc.iconv(cd, ctypes.byref(source_pointer), ctypes.byref(source_left),
                            ctypes.byref(target_pointer), ctypes.byref(target_left))
        if result == FAILED or source_left.value != 0:
            return None
        return target_buffer.raw[:64 - target_left.value]

    return convert


LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
TRAILS = range(0x40, 0xFD)


def main():
    decode = converter("UTF-32LE", "CP932")
    double = []
    for lead in LEADS:
        for trail in TRAILS:
            if trail == 0x7F:
                continue
            out = decode(bytes([lead, trail]))
            code = int.from_bytes(out, "little") if out is not None and len(out) == 4 else 0
            if code > 0xFFFF:
                sys.exit(f"{lead:02X}{trail:02X} decodes outside the first plane")
            double.append(code)
    print("// Written by scripts/make-cp932-table.py from the C library's iconv: do not edit.")
    print('#include "base/cp932_table.h"')
    print()
    print("namespace cp932 {")
    print()
    print("const std::uint16_t kDoubleByte[kLeadBytes * kTrailBytes] = {")
    for i in range(0, len(double), 12):
        print("    " + ", ".join(f"0x{c:04X}" for c in double[i:i + 12]) + ",")
    print("};")
    print()
    print("}  // namespace cp932")


main()
