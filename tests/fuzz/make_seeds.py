#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target: make_seeds.py OUT_DIR -> OUT_DIR/<target>/<seed>.

Binary seeds are built here from their fields; text seeds are copied from seeds/<kind>/.
"""
import os
import shutil
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Two small JPEGs (8x8 colour, 4x4 grey), as a JPEG writer produced them.
JPEG_RGB = bytes.fromhex(
    "ffd8ffe000104a46494600010100000100010000ffdb008400100b0c0e0c0a100e0d0e1211101318281a181616183123"
    "251d283a333d3c3933383740485c4e404457453738506d51575f626768673e4d71797064785c65676301111212181518"
    "2f1a1a2f6342384263636363636363636363636363636363636363636363636363636363636363636363636363636363"
    "63636363636363636363ffc00011080008000803012200021101031101ffc401a2000001050101010101010000000000"
    "0000000102030405060708090a0b100002010303020403050504040000017d0102030004110512213141061351610722"
    "7114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748494a"
    "535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8"
    "a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9"
    "fa0100030101010101010101010000000000000102030405060708090a0b110002010204040304070504040001027700"
    "0102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a2627"
    "28292a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788"
    "898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2"
    "e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9faffda000c03010002110311003f006b5f7bd37eddef545a9b52a944f7219261"
    "2df09fffd9")
JPEG_GREY = bytes.fromhex(
    "ffd8ffe000104a46494600010100000100010000ffdb008400100b0c0e0c0a100e0d0e1211101318281a181616183123"
    "251d283a333d3c3933383740485c4e404457453738506d51575f626768673e4d71797064785c65676301111212181518"
    "2f1a1a2f6342384263636363636363636363636363636363636363636363636363636363636363636363636363636363"
    "63636363636363636363ffc00011080004000403012200021101031101ffc401a2000001050101010101010000000000"
    "0000000102030405060708090a0b100002010303020403050504040000017d0102030004110512213141061351610722"
    "7114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748494a"
    "535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8"
    "a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9"
    "fa0100030101010101010101010000000000000102030405060708090a0b110002010204040304070504040001027700"
    "0102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a2627"
    "28292a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788"
    "898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2"
    "e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9faffda000c03010002110311003f00dab4f0c697e42fee2a6ff84634bff9e15a"
    "569fea16a6a00fffd9")


def server_frame(command, payload=b"", error=0, controller=1, compress=None):
    body = struct.pack(">BhB", controller, command, error) + payload
    flags = 0x90
    if compress == "zlib":
        body = zlib.compress(body)
        flags |= 0x20
    elif compress == "gzip":
        c = zlib.compressobj(wbits=31)
        body = c.compress(body) + c.flush()
        flags |= 0x20
    if len(body) > 0x7FFF:
        return bytes([flags | 0x08]) + struct.pack(">i", len(body)) + body
    return bytes([flags]) + struct.pack(">h", len(body)) + body


def string(text):
    b = text.encode()
    return struct.pack(">H", len(b)) + b


def png(width, height, channels=4, interlace=0):
    colour = {1: 0, 2: 4, 3: 2, 4: 6}[channels]
    raw = b"".join(b"\x00" + bytes((x * 37 + y * 11) & 0xFF for x in range(width * channels))
                   for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def png_palette():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    ihdr = struct.pack(">IIBBBBB", 4, 2, 8, 3, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes([0, 1, 2, 1]) for _ in range(2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"PLTE", bytes(range(9))) +
            chunk(b"tRNS", b"\x00\x80") + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def xtea(block, key):
    v0, v1 = block
    s, delta, mask = 0, 0x9E3779B9, 0xFFFFFFFF
    for _ in range(32):
        v0 = (v0 + ((((v1 << 4) ^ (v1 >> 5)) + v1) ^ (s + key[s & 3]))) & mask
        s = (s + delta) & mask
        v1 = (v1 + ((((v0 << 4) ^ (v0 >> 5)) + v0) ^ (s + key[(s >> 11) & 3]))) & mask
    return v0, v1


def protected(plain, key=(0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210), nonce=7):
    out = bytearray()
    for i in range(0, len(plain), 8):
        counter = (nonce + i // 8) & 0xFFFFFFFFFFFFFFFF
        v0, v1 = xtea((counter & 0xFFFFFFFF, counter >> 32), key)
        stream = struct.pack("<II", v0, v1)
        out += bytes(a ^ b for a, b in zip(plain[i:i + 8], stream))
    return b"QTEX" + struct.pack("<IQ", len(plain), nonce) + bytes(out)


def seeds():
    hello = bytes.fromhex("900003000000")
    ping = server_frame(50, string(" "))
    config = server_frame(1004, string('{"a":1}') + string("{}"), compress="zlib")
    out = {}
    out["fuzz_frames"] = {
        # cut count, cuts (two bytes each), then the stream
        "hello": b"\x00" + hello,
        "ping_split": b"\x02\x00\x01\x00\x03" + ping,
        "zlib": b"\x01\x00\x02" + server_frame(50, string(" "), compress="zlib"),
        "gzip": b"\x00" + server_frame(8726, string("notice"), compress="gzip"),
        "long_form": b"\x00" + server_frame(1001, bytes(40000)),
        "two_frames": b"\x03\x00\x04\x00\x05\x00\x01" + ping + config,
        "short_body": b"\x00" + bytes.fromhex("900002 0001"),
        "negative": b"\x00" + bytes.fromhex("988000000000"),
    }
    out["fuzz_message_buffer"] = {
        # op count, ops, then the body
        "every_read": bytes([10]) + bytes(range(10)) + bytes.fromhex("01 01 0102 fffe 00000003 0000000000000004")
        + string("abc") + string("de") + b"xyz",
        "strings": bytes([4, 6, 6, 7, 6]) + string("x") + b"\x00\x09ab",
        "past_end": bytes([3, 5, 4, 8]) + b"\x01\x02",
    }
    header = bytes.fromhex("01 03e9 00")
    bodies = [header + string("name") + struct.pack(">iqh", 3, 123456789012, 2) + string("text") * 3,
              header + struct.pack(">b", 5) + b"".join(string("n%d" % i) + struct.pack(">q", i) for i in range(5)),
              header + struct.pack(">hh", 2, 2) + bytes(range(32)),
              header]
    # The first byte picks the class (modulo their number): every value, with two bodies each.
    out["fuzz_packets"] = {}
    for cls in range(256):
        for n in (cls % 2, 2 + cls % 2):
            out["fuzz_packets"]["class%03d_%d" % (cls, n)] = bytes([cls]) + bodies[n]
    out["fuzz_json"] = {}
    for name in sorted(os.listdir(os.path.join(HERE, "seeds", "json"))):
        with open(os.path.join(HERE, "seeds", "json", name), "rb") as f:
            text = f.read()
        for selector in range(6):
            out["fuzz_json"]["%s_%d" % (name, selector)] = bytes([selector]) + text
    out["fuzz_image"] = {
        "png_rgba": b"\x00" + png(5, 3),
        "png_grey": b"\x00" + png(3, 2, 1),
        "png_grey_alpha": b"\x00" + png(3, 2, 2),
        "png_rgb_interlaced": b"\x00" + png(9, 9, 3, 1),
        "png_palette_trns": b"\x00" + png_palette(),
        "jpeg_rgb": b"\x00" + JPEG_RGB,
        "jpeg_grey": b"\x00" + JPEG_GREY,
        "jpeg_nine_bytes": b"\x00" + bytes.fromhex("ffd8ffc4001300ffff"),
        "protected_png": b"\x01" + protected(png(4, 4)),
        "protected_short": b"\x01QTEX\x10\x00\x00\x00",
    }
    # The dev server's own scenarios seed its parser too.
    scenarios = os.path.join(HERE, "..", "..", "tools", "devserver", "scenarios")
    for target, folders in (("fuzz_sheet", [os.path.join(HERE, "seeds", "sheet")]),
                            ("fuzz_scenario", [os.path.join(HERE, "seeds", "scenario"), scenarios])):
        out[target] = {}
        for folder in folders:
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), "rb") as f:
                    out[target][name] = f.read()
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_seeds.py OUT_DIR")
    for target, files in seeds().items():
        folder = os.path.join(sys.argv[1], target)
        shutil.rmtree(folder, ignore_errors=True)  # no seed of an earlier list stays behind
        os.makedirs(folder)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
