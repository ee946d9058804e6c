"""Records written the way the game stores them, for end-to-end tests that need a
store made by hand: the body, its CRC-32C, the whole scrambled with the build's
seed, in the store's one table."""
import os
import sqlite3
import struct


def crc32c(data):
    crc = 0xFFFFFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0x82F63B78 if crc & 1 else 0)
    return crc ^ 0xFFFFFFFF


def scramble(data, seed):
    s, out = seed, bytearray()
    for byte in data:
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        out.append(byte ^ (s & 0xFF))
        s ^= (s << 15) & 0xFFFFFFFF
    return bytes(out)


def stored(body, seed):
    return scramble(body + struct.pack(">I", crc32c(body)), seed)


def write_store(folder, rows):
    """A new store file in folder (made here) holding exactly rows, key to value."""
    os.makedirs(folder)
    db = sqlite3.connect(os.path.join(folder, "quillamo.sqlite3"))
    db.execute("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
    for key, value in rows.items():
        db.execute("INSERT INTO kv (key, value) VALUES (?, ?)", (key, value))
    db.commit()
    db.close()
