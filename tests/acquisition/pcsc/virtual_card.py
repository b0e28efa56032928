#!/usr/bin/python3
"""A virtual smart card for the vsmartcard-vpcd reader driver of pcscd.

It connects to the driver's port and answers its requests: the driver sends a two-byte
big-endian length and the payload; one byte is a control code (0 power off, 1 power on,
2 reset, 4 the answer to reset), anything longer is an APDU, answered the same way. The log
holds each APDU with its answer and each power-up as "= power on".

Two kinds of card, read from a card file of text lines:
  tachograph  "atr HEX", "key MODULUS PRIVATE-EXPONENT", "ef mf|tacho FID DATA",
              "sig mf|tacho FID SIGNATURE" (a real card's signature of that EF, given back as
              recorded while the EF is unchanged, so a real download can be served)
  storage     "atr HEX", "uid HEX", "block N DATA"
Every APDU and answer is logged to the log file ("> HEX", "< HEX"), flushed at once.
Writes change the card in memory only; tests read them back through the card or the log.
"""

import argparse
import hashlib
import socket
import sys
import time

TACHO_DF = bytes.fromhex("FF544143484F")
SHA1_DIGEST_INFO = bytes.fromhex("3021300906052B0E03021A05000414")
OK = b"\x90\x00"


def sw(value):
    return bytes([value >> 8, value & 0xFF])


class TachographCard:
    def __init__(self, lines, quirks):
        self.atr = b""
        self.files = {}
        self.modulus = 0
        self.exponent = 0
        self.quirks = quirks
        self.signatures = {}
        for kind, *fields in lines:
            if kind == "atr":
                self.atr = bytes.fromhex(fields[0])
            elif kind == "key":
                self.modulus = int(fields[0], 16)
                self.exponent = int(fields[1], 16)
            elif kind == "ef":
                data = bytes.fromhex(fields[2]) if len(fields) > 2 else b""
                self.files[(fields[0], int(fields[1], 16))] = bytearray(data)
            elif kind == "sig":
                self.signatures[(fields[0], int(fields[1], 16))] = bytes.fromhex(fields[2])
        self.original_hashes = {key: hashlib.sha1(bytes(self.files.get(key, b""))).digest()
                                for key in self.signatures}
        self.reset()

    def reset(self):
        self.df = "mf"
        self.ef = None
        self.hash = None
        self.hashed = None

    def current(self):
        return self.files.get((self.df, self.ef)) if self.ef is not None else None

    def sign(self):
        block = b"\x00\x01" + b"\xFF" * (128 - 3 - len(SHA1_DIGEST_INFO) - 20) + b"\x00"
        block += SHA1_DIGEST_INFO + self.hash
        value = pow(int.from_bytes(block, "big"), self.exponent, self.modulus)
        return value.to_bytes(128, "big")

    def answer(self, apdu):
        cla_ins, p1, p2 = apdu[0:2], apdu[2], apdu[3]
        body = apdu[5:5 + apdu[4]] if len(apdu) > 5 else b""
        if cla_ins == b"\x00\xA4" and p1 == 0x04:
            if body == TACHO_DF:
                self.df, self.ef = "tacho", None
                return OK
            return sw(0x6A82)
        if cla_ins == b"\x00\xA4" and p1 == 0x02:
            fid = int.from_bytes(body, "big")
            if (self.df, fid) in self.files:
                self.ef = fid
                return OK
            self.ef = None
            return sw(0x6A82)
        if cla_ins == b"\x00\xB0":
            return self.read_binary(p1 << 8 | p2, apdu[4] if len(apdu) > 4 else 0)
        if cla_ins == b"\x00\xD6":
            data = self.current()
            offset = p1 << 8 | p2
            if data is None:
                return sw(0x6986)
            if offset + len(body) > len(data):
                return sw(0x6700)
            data[offset:offset + len(body)] = body
            return OK
        if apdu[:4] == b"\x80\x2A\x90\x00":
            data = self.current()
            if data is None:
                return sw(0x6986)
            self.hash = hashlib.sha1(bytes(data)).digest()
            self.hashed = (self.df, self.ef)
            return OK
        if apdu[:4] == b"\x00\x2A\x9E\x9A":
            if self.hash is None:
                return sw(0x6985)
            return self.recorded_signature() or self.sign() + OK
        return sw(0x6D00)

    def recorded_signature(self):
        recorded = self.signatures.get(self.hashed)
        if recorded is None or self.hash != self.original_hashes.get(self.hashed):
            return None
        return recorded + OK

    def read_binary(self, offset, length):
        data = self.current()
        if data is None:
            return sw(0x6986)
        if "empty-read" in self.quirks:
            return OK
        if offset >= len(data):
            return sw(0x6B00)
        piece = bytes(data[offset:offset + (length or 256)])
        return piece + (OK if len(piece) == (length or 256) else sw(0x6282))


class StorageCard:
    """A 1 KB memory tag behind a PC/SC part 3 reader: 16 sectors of four 16-byte blocks.
    Quirk "refuse-write": every UPDATE BINARY fails, as on a tag that was lifted mid-write."""

    def __init__(self, lines, quirks):
        self.quirks = quirks
        self.atr = b""
        self.uid = b""
        self.blocks = [bytearray(16) for _ in range(64)]
        for kind, *fields in lines:
            if kind == "atr":
                self.atr = bytes.fromhex(fields[0])
            elif kind == "uid":
                self.uid = bytes.fromhex(fields[0])
            elif kind == "block":
                self.blocks[int(fields[0])] = bytearray(bytes.fromhex(fields[1]))
        self.keys = {}
        self.reset()

    def reset(self):
        self.auth = None  # (sector, key type)

    def prepared(self, sector):
        return self.blocks[sector * 4 + 3][6:10] == bytes.fromhex("7F078869")

    def may(self, block, write):
        if self.auth is None or self.auth[0] != block // 4:
            return False
        if self.prepared(block // 4) and write:
            return self.auth[1] == 0x61
        return True

    def answer(self, apdu):
        head = apdu[:2]
        if head == b"\xFF\xCA":
            return self.uid + OK
        if head == b"\xFF\x82":
            if len(apdu) != 11:
                return sw(0x6700)
            self.keys[apdu[3]] = bytes(apdu[5:11])
            return OK
        if head == b"\xFF\x86":
            block, key_type = apdu[7], apdu[8]
            trailer = self.blocks[block // 4 * 4 + 3]
            stored = bytes(trailer[0:6] if key_type == 0x60 else trailer[10:16])
            if self.keys.get(key_type) == stored:
                self.auth = (block // 4, key_type)
                return OK
            self.auth = None
            return sw(0x6300)
        if head == b"\xFF\xB0":
            block = apdu[3]
            return bytes(self.blocks[block]) + OK if self.may(block, False) else sw(0x6300)
        if head == b"\xFF\xD6":
            block = apdu[3]
            if "refuse-write" in self.quirks or not self.may(block, True) or len(apdu) != 21:
                return sw(0x6300)
            self.blocks[block] = bytearray(apdu[5:21])
            return OK
        return sw(0x6A81)


def receive(connection, count):
    data = b""
    while len(data) < count:
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_QUICKACK, 1)
        chunk = connection.recv(count - len(data))
        if not chunk:
            raise ConnectionError("reader closed the connection")
        data += chunk
    return data


def send(connection, payload):
    connection.sendall(len(payload).to_bytes(2, "big") + payload)


def connect(port):
    deadline = time.monotonic() + 10
    while True:
        try:
            connection = socket.create_connection(("127.0.0.1", port))
            connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            return connection
        except OSError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)


def serve(card, port, log):
    connection = connect(port)
    while True:
        length = int.from_bytes(receive(connection, 2), "big")
        payload = receive(connection, length)
        if length == 1:
            if payload[0] in (0, 1, 2):
                card.reset()
            if payload[0] == 1:
                log.write("= power on\n")
                log.flush()
            elif payload[0] == 4:
                send(connection, card.atr)
            continue
        answer = card.answer(payload)
        log.write("> %s\n< %s\n" % (payload.hex().upper(), answer.hex().upper()))
        log.flush()
        send(connection, answer)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--kind", choices=["tachograph", "storage"], required=True)
    parser.add_argument("--card", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--quirk", action="append", default=[])
    args = parser.parse_args()
    with open(args.card) as source:
        lines = [line.split() for line in source if line.strip()]
    card = (TachographCard if args.kind == "tachograph" else StorageCard)(lines, args.quirk)
    with open(args.log, "a") as log:
        try:
            serve(card, args.port, log)
        except (ConnectionError, KeyboardInterrupt):
            return 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
