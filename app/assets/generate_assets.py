#!/usr/bin/env python3
"""Writes the generated assets: the new-order chime (sounds/order_chime.wav) and the loader animation
(icons/food_loader.gif). Standard library only; run from this folder: /usr/bin/python3 generate_assets.py"""

import math
import struct
import wave

RATE = 22050


def chime(path):
    """A soft two-tone chime: a bell-like G5 followed by E5, each with a gentle overtone and decay."""
    notes = [(783.99, 0.0), (659.25, 0.28)]  # frequency, start (s)
    length = 1.1
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        value = 0.0
        for freq, start in notes:
            if t < start:
                continue
            local = t - start
            attack = min(1.0, local / 0.008)
            decay = math.exp(-local * 4.2)
            value += attack * decay * (
                math.sin(2 * math.pi * freq * local)
                + 0.35 * math.sin(2 * math.pi * 2 * freq * local)
                + 0.12 * math.sin(2 * math.pi * 3.01 * freq * local))
        samples.append(value)
    peak = max(abs(s) for s in samples) or 1.0
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(0.7 * 32767 * s / peak)) for s in samples))


def lzw_gif_data(pixels, min_code_size):
    """GIF LZW with a clear code before the table fills (small images, simple and valid)."""
    clear = 1 << min_code_size
    end = clear + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    size = min_code_size + 1
    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear, size)
    current = (pixels[0],)
    for p in pixels[1:]:
        candidate = current + (p,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current], size)
        table[candidate] = next_code
        next_code += 1
        if next_code > (1 << size) and size < 12:
            size += 1
        if next_code >= 4095:
            emit(clear, size)
            size = min_code_size + 1
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
        current = (p,)
    emit(table[current], size)
    emit(end, size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks) + b"\x00"


def loader(path, size=64, frames=8):
    """Eight dots around a ring in the brand colour; the bright one travels round."""
    palette = [(255, 255, 255), (1, 97, 121), (128, 176, 188), (210, 230, 235)]
    data = bytearray(b"GIF89a" + struct.pack("<HH", size, size) + bytes([0xF1, 0, 0]))
    for r, g, b in palette:
        data += bytes([r, g, b])
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    centre, ring, dot = size / 2, size * 0.32, size * 0.075
    for f in range(frames):
        pixels = []
        for y in range(size):
            for x in range(size):
                colour = 0
                for k in range(8):
                    a = 2 * math.pi * k / 8
                    dx, dy = x + 0.5 - (centre + ring * math.cos(a)), y + 0.5 - (centre + ring * math.sin(a))
                    if dx * dx + dy * dy <= dot * dot:
                        age = (f - k) % 8
                        colour = 1 if age == 0 else (2 if age < 3 else 3)
                pixels.append(colour)
        data += b"\x21\xF9\x04\x04" + struct.pack("<H", 10) + b"\x00\x00"  # 100 ms a frame
        data += b"\x2C" + struct.pack("<HHHH", 0, 0, size, size) + b"\x00"
        data += bytes([2]) + lzw_gif_data(pixels, 2)
    data += b"\x3B"
    with open(path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    chime("sounds/order_chime.wav")
    loader("icons/food_loader.gif")
