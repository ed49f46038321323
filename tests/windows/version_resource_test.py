#!/usr/bin/env python3
"""Reads the version record back out of quillomat.exe, as Windows' file properties show it: wrestool
(icoutils) extracts the raw VS_VERSIONINFO resource, and this script walks it. Checks the fixed file
and product versions, the language and code page, and the text fields a user sees; also that the
exe carries the icon. Exits 0 on success, 1 on a failure.
"""

import struct
import subprocess
import sys

FIXED_SIGNATURE = 0xFEEF04BD
FIXED_VERSION = (223, 12, 0, 2)
# Chinese (PRC), Unicode (code page 1200).
LANGUAGE, CODE_PAGE = 0x0804, 1200
EXPECTED_TEXTS = {
    "FileVersion": "223.12.0002",
    "ProductVersion": "223.12.0002",
    "ProductName": "Quillomat",
    "Comments": "An easy-to-go conversion app for your job.",
    "FileDescription": "An oil and gas conversion gadget built by Tavrin.",
    "OriginalFilename": "quillomat.exe",
}
NAMED_BY_MAKER = ("CompanyName", "LegalCopyright", "InternalName")
RT_ICON_GROUP = 14
RT_VERSION = 16


class Block:
    """One node of the record: wLength, wValueLength, wType, a UTF-16 key, a value, children; each
    part starts on a 32-bit boundary."""

    def __init__(self, data, offset):
        self.length, value_length, self.text_value = struct.unpack_from("<HHH", data, offset)
        end = offset + self.length
        key_start = offset + 6
        key_end = key_start
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        self.key = data[key_start:key_end].decode("utf-16-le")
        value_start = align(key_end + 2)
        # A text value's length counts UTF-16 units, a binary one's counts bytes.
        value_bytes = value_length * 2 if self.text_value else value_length
        self.value = data[value_start:value_start + value_bytes]
        self.children = []
        child = align(value_start + value_bytes)
        while child < end:
            block = Block(data, child)
            if block.length == 0:
                break
            self.children.append(block)
            child = align(child + block.length)

    def child(self, key):
        found = [block for block in self.children if block.key == key]
        return found[0] if found else None

    def text(self):
        return self.value.decode("utf-16-le").rstrip("\0")


def align(offset):
    return (offset + 3) & ~3


def resource(exe, kind):
    result = subprocess.run(["wrestool", "--extract", "--raw", f"--type={kind}", exe], capture_output=True)
    if result.returncode != 0:
        raise SystemExit(f"FAILED: wrestool could not read {exe}: {result.stderr.decode().strip()}")
    return result.stdout


def check(exe):
    failures = []
    root = Block(resource(exe, RT_VERSION), 0)
    if root.key != "VS_VERSION_INFO":
        return [f"the version resource is {root.key!r}, not VS_VERSION_INFO"]

    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", root.value)
    if signature != FIXED_SIGNATURE:
        failures.append(f"the fixed part's signature is {signature:#x}")

    def parts(most, least):
        return (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)

    for name, version in (("file", parts(file_ms, file_ls)), ("product", parts(product_ms, product_ls))):
        if version != FIXED_VERSION:
            failures.append(f"the {name} version is {version}, expected {FIXED_VERSION}")

    translation = root.child("VarFileInfo") and root.child("VarFileInfo").child("Translation")
    if not translation or struct.unpack("<HH", translation.value[:4]) != (LANGUAGE, CODE_PAGE):
        failures.append(f"the translation is not Chinese (PRC) with Unicode text: {translation and translation.value}")

    strings = root.child("StringFileInfo")
    table = strings and strings.child(f"{LANGUAGE:04x}{CODE_PAGE:04x}")
    if not table:
        return failures + [f"no string table {LANGUAGE:04x}{CODE_PAGE:04x}"]
    texts = {block.key: block.text() for block in table.children}
    for key, want in EXPECTED_TEXTS.items():
        if texts.get(key) != want:
            failures.append(f"{key} reads {texts.get(key)!r}, expected {want!r}")
    for key in NAMED_BY_MAKER:
        if "Tavrin" not in texts.get(key, "") and "quillomat" not in texts.get(key, "").lower():
            failures.append(f"{key} names neither the maker nor the product: {texts.get(key)!r}")

    if not resource(exe, RT_ICON_GROUP):
        failures.append("the exe carries no icon")

    # The resource directory lists each entry under a language too; Explorer picks the version
    # record by it, so it must be Chinese (PRC) as well, not the compiler's default en-US.
    listing = subprocess.run(["wrestool", "--list", f"--type={RT_VERSION}", exe], capture_output=True, text=True)
    if f"--language={LANGUAGE}" not in listing.stdout:
        failures.append(f"the version resource is not listed as language {LANGUAGE}: {listing.stdout.strip()!r}")
    return failures


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} quillomat.exe")
        return 1
    failures = check(sys.argv[1])
    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print("passed: the version record reads as Windows shows it")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
